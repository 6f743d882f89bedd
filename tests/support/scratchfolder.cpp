#include "support/scratchfolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace rumona::test {

ScratchFolder::ScratchFolder(const char* prefix)
    : previous(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    std::error_code error;
#ifdef __EMSCRIPTEN__
    // emscripten's C library starts with a umask of 0777, under which a board file is saved
    // with no permission at all and cannot be read back; a desktop's usual one instead.
    ::umask(022);
    previousPath = std::filesystem::current_path(error);
    if (error) return;
#endif
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (previous < 0 || error) return;
    std::string name = (temporary / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr) return;
    folder = name;
    isEntered = ::chdir(name.c_str()) == 0;
}

// Back first, then the removal: a process may go on in the caller's folder.
ScratchFolder::~ScratchFolder() {
    if (previous >= 0) {
#ifdef __EMSCRIPTEN__
        [[maybe_unused]] const int back = ::chdir(previousPath.c_str());
#else
        [[maybe_unused]] const int back = ::fchdir(previous);
#endif
        ::close(previous);
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace rumona::test
