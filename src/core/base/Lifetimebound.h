#pragma once

// Marks a constructor or function parameter whose object must outlive the result, so that clang
// warns (-Wdangling) when a temporary is passed. Other compilers ignore the mark.
#if defined(__clang__) && defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::lifetimebound)
#define NAVARUNE_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef NAVARUNE_LIFETIMEBOUND
#define NAVARUNE_LIFETIMEBOUND
#endif
