#include "support/scratchfolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace rumona::test {

ScratchFolder::ScratchFolder(const char* prefix)
    : previous(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    std::error_code error;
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
        [[maybe_unused]] const int back = ::fchdir(previous);
        ::close(previous);
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace rumona::test
