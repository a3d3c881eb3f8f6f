#pragma once
// The folder of the running executable (App.Path), without a trailing separator
// except for the root folder.
#include <string>

std::string applicationFolder();
