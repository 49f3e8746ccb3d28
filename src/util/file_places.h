#pragma once
// Where the program's files live. Run from a build folder, or from any folder
// it may write that holds its files, everything stays beside the executable.
// Installed, the files it ships (dictionaries, the about page, the sample
// library) are read from the prefix's share/tessel/, and every file it writes
// goes to the player's data folder, $XDG_DATA_HOME/tessel (by default
// ~/.local/share/tessel): nothing is ever written into the installed tree.

#include <string>

struct FilePlaces {
    // The files the program ships, read only; ends in a path separator.
    std::string ShippedFolder;
    // The files the program writes ("PuzzleFile.ini", "Dic.ini", the state of
    // play, the statistics, settings); ends in a path separator.
    std::string DataFolder;

    bool Installed() const { return ShippedFolder != DataFolder; }
    // Paths of a file in either folder.
    std::string Shipped(const std::string& name) const { return ShippedFolder + name; }
    std::string Data(const std::string& name) const { return DataFolder + name; }
};

// The two variables of the environment the choice reads.
struct PlaceEnvironment {
    std::string XdgDataHome;
    std::string Home;
};
PlaceEnvironment ProcessPlaceEnvironment();

// The one choice of folders for every file the program opens. executableFolder
// ends in a separator. The program counts as installed when its executable
// lies in an install prefix (a share/tessel/ beside its bin/ folder and no
// dictionary beside the executable), whoever runs it, root included, or when
// the executable's folder cannot be written.
FilePlaces ChooseFilePlaces(const std::string& executableFolder, const PlaceEnvironment& env);
// The same for this process's environment.
FilePlaces ChooseFilePlaces(const std::string& executableFolder);

// The folder of the running executable, ending in a separator.
std::string ExecutableFolder();

// Makes the data folder ready for the first start of an installed program:
// creates it (only the player may enter it) and gives it a copy of the shipped
// sample library when it holds no library. Nothing to do when not installed.
// False, with the reason in words, when the folder or the copy could not be made.
bool PrepareDataFolder(const FilePlaces& places, std::string& reason);

// Where a tool finds a dictionary named on its command line: a bare file name
// that is not in the working folder is looked for among the shipped files.
std::string ShippedFileOr(const std::string& name, const FilePlaces& places);
