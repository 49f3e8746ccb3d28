/*
 * Decides which folder the program reads its shipped files from and which it writes to, and
 * readies the second. ChooseFilePlaces tests the disk around the executable's folder, and the pair
 * it returns then steers PrepareDataFolder and ShippedFileOr. Both folders must end in a slash,
 * because file paths are made by plainly appending the name.
 */
#include "util/file_places.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "util/safe_save.h"

namespace fs = std::filesystem;

namespace {

const char* const kSampleLibrary = "PuzzleFile.ini";
// Its presence beside the executable says the folder is a build folder (or a
// hand-made one), not an install prefix's bin/.
const char* const kShippedDictionary = "General.Dic";

std::string WithSeparator(const fs::path& folder) {
    // Works on the text alone, without the disk: /opt/bin/../share/tessel becomes
    // /opt/share/tessel, and the slash follows below.
    std::string text = folder.lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, from which no string may be built; unset and empty
    // thus look alike to the caller.
    return value ? std::string(value) : std::string();
}

// $XDG_DATA_HOME/tessel; a relative or empty value is ignored, as the XDG
// rules say, for ~/.local/share/tessel.
std::string PlayerDataFolder(const PlaceEnvironment& env) {
    const fs::path xdg(env.XdgDataHome);
    const fs::path base = xdg.is_absolute() ? xdg : fs::path(env.Home) / ".local" / "share";
    return WithSeparator(base / "tessel");
}

bool InInstallPrefix(const std::string& executableFolder, const fs::path& shareFolder) {
    std::error_code error;
    return fs::is_directory(shareFolder, error) &&
           !fs::exists(fs::path(executableFolder) / kShippedDictionary, error);
}

bool Writable(const std::string& folder) {
    // Any failure, a missing folder included, counts as not writable.
    return ::access(folder.c_str(), W_OK) == 0;
}

bool ReadWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

} // namespace

PlaceEnvironment ProcessPlaceEnvironment() {
    return {EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME")};
}

FilePlaces ChooseFilePlaces(const std::string& executableFolder, const PlaceEnvironment& env) {
    const std::string beside = WithSeparator(executableFolder);
    const fs::path shareFolder = fs::path(beside) / ".." / "share" / "tessel";
    if (InInstallPrefix(beside, shareFolder))
        return {WithSeparator(shareFolder), PlayerDataFolder(env)};
    if (!Writable(beside))
        return {beside, PlayerDataFolder(env)};
    // Equal folders are what makes Installed() false, so PrepareDataFolder then leaves the disk
    // alone.
    return {beside, beside};
}

FilePlaces ChooseFilePlaces(const std::string& executableFolder) {
    return ChooseFilePlaces(executableFolder, ProcessPlaceEnvironment());
}

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : WithSeparator(executable.parent_path());
}

bool PrepareDataFolder(const FilePlaces& places, std::string& reason) {
    if (!places.Installed())
        return true;
    // create_directories returns false without an error for a folder that already exists, so such
    // a folder keeps its permissions.
    std::error_code error;
    // A new folder is the player's alone, as the XDG rules ask.
    if (fs::create_directories(places.DataFolder, error))
        fs::permissions(places.DataFolder, fs::perms::owner_all, error);
    if (error) {
        reason = "cannot create " + places.DataFolder + ": " + error.message();
        return false;
    }
    const std::string library = places.Data(kSampleLibrary);
    // symlink_status does not follow a link, so a link whose target is missing still counts as a
    // library and no sample is written through it.
    if (fs::exists(fs::symlink_status(library, error)))
        return true;
    std::string sample;
    if (!ReadWhole(places.Shipped(kSampleLibrary), sample))
        return true; // nothing shipped to copy: the first save creates the library
    return SaveWholeFile(library, sample, reason);
}

std::string ShippedFileOr(const std::string& name, const FilePlaces& places) {
    std::error_code error;
    // A name with a slash is never redirected. A bare "General.Dic" absent from the working folder
    // becomes the shipped path if that exists, and otherwise comes back as given.
    if (name.empty() || name.find('/') != std::string::npos || fs::exists(name, error))
        return name;
    const std::string shipped = places.Shipped(name);
    return fs::exists(shipped, error) ? shipped : name;
}
