#pragma once

// Exit statuses of navarune-cli, shared by the dispatcher and the commands.
inline constexpr int CliOk = 0;
inline constexpr int CliFileError = 1;  // the save cannot be read, is not valid, or writing failed
inline constexpr int CliBadInput = 2;   // usage, no JSON or broken JSON, a refused field
