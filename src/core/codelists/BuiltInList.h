#pragma once

#include "core/codelists/CodeList.h"

// For the built-in lists: builds the box rows while the list's static is constructed,
// so that the shared rows are never built lazily from two threads.
inline CodeList BuiltInList(CodeList list) {
    CodeRows(list);
    return list;
}
