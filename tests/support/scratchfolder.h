// A fresh folder under the system's temporary folder, entered for as long as the object lives and
// removed with all it holds afterwards. The game writes its board files into the working folder,
// so a test that works anywhere else would leave them wherever it was started.
#pragma once

#include <filesystem>

namespace rumona::test {

class ScratchFolder {
  public:
    // The folder's name starts with the prefix, so that a leftover tells whose it is.
    explicit ScratchFolder(const char* prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False when no folder could be made or entered: the working folder is then the caller's.
    bool entered() const { return isEntered; }
    const std::filesystem::path& path() const { return folder; }

  private:
    // The caller's folder, held open: the way back does not depend on its path still naming it.
    int previous;
#ifdef __EMSCRIPTEN__
    // emscripten's fchdir answers success and stays where it is, so the way back is by name.
    std::filesystem::path previousPath;
#endif
    std::filesystem::path folder;
    bool isEntered = false;
};

}  // namespace rumona::test
