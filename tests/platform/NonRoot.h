#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace korvane_test {

struct NonRootResult {
    bool skipped = false;
    std::string why;
    int status = -1;  // the child's exit code
};

// Runs check in a child process as a user without root's rights (nobody, when the test runs as
// root), so that file permissions apply; its return value is the child's exit code.
inline NonRootResult runAsNonRoot(const std::function<int()>& check) {
    const pid_t pid = ::fork();
    if (pid < 0) return {true, "fork failed", -1};
    if (pid == 0) {
        if (::geteuid() == 0) {
            constexpr gid_t kNogroup = 65534;
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
                ::setresuid(kNobody, kNobody, kNobody) != 0)
                ::_exit(125);
        }
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 125)
        return {true, "cannot drop root's rights here (no user nobody to become)", -1};
    if (!WIFEXITED(status)) return {false, "", 128 + WTERMSIG(status)};
    return {false, "", WEXITSTATUS(status)};
}

}  // namespace korvane_test
