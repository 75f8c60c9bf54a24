#pragma once
// The file systems a write meets, each as the program's file calls take it: this one; one whose
// renames take no flags; exFAT, whose renames refuse to replace but do not exchange, with no
// second names and no nameless files; and one with none of these calls.
#include "platform/Files.h"

struct FileSystem {
    const char* name;
    platform::files::FileSystemLacks lacks;
};
inline const FileSystem FileSystems[] = {
    {"every call", {}},
    {"renames without flags", {.exchange = true, .noReplace = true}},
    {"exFAT", {.exchange = true, .secondNames = true, .namelessFiles = true}},
    {"none of these calls",
     {.exchange = true, .noReplace = true, .secondNames = true, .namelessFiles = true}},
};
