#include "base/ContextIDs.h"

#include <filesystem>
#include <system_error>

#include "base/AppPath.h"

namespace ContextIDs {
namespace {

std::int32_t storedHandle = 0;
std::string helpFile;
HelpViewerPort* viewer = nullptr;

constexpr char kSeparator = '/';

}  // namespace

std::string helpFilePath(const std::string& folder) {
    const auto last = folder.find_last_not_of(' ');
    const bool endsWithSeparator = last != std::string::npos && folder[last] == kSeparator;
    return folder + (endsWithSeparator ? "vlr.hlp" : std::string(1, kSeparator) + "vlr.hlp");
}

std::string helpFileFor(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string beside = helpFilePath(folder);
    if (fs::is_regular_file(beside, ec)) return beside;
    std::string installed = installedDataFile(folder, "vlr.hlp");
    if (fs::is_regular_file(installed, ec)) return installed;
    return beside;
}

void InitHelp(std::int32_t hWnd) {
    storedHandle = hWnd;
    helpFile = helpFileFor(applicationFolder());
}

void QuitHelp() {
    if (viewer) viewer->quit(helpFile);
}

void ShowHelpContents() {
    if (viewer) viewer->showContents(helpFile);
}

void ShowHelpFinder() {
    if (viewer) viewer->showFinder(helpFile);
}

void ShowHelpContext(std::int32_t contextId) {
    if (viewer) viewer->showContext(helpFile, contextId);
}

const std::string& HelpFile() {
    return helpFile;
}
void setHelpFile(const std::string& path) {
    helpFile = path;
}
std::int32_t windowHandle() {
    return storedHandle;
}
void setViewer(HelpViewerPort* v) {
    viewer = v;
}

}  // namespace ContextIDs
