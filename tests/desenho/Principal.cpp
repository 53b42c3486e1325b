// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing tests' main: each run draws on a virtual X server of its own, started here, so
// ctest can run every test apart and side by side, each program started through the emulator
// where the build is for another architecture (a wrapper such as xvfb-run would stand in
// front of it). Listing the tests starts none.

#include "Plataforma.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>

namespace {
// The platform for the whole test program, as the game's main() sets it up for its run: made
// once the server below is up (it opens its connection then), and gone at the program's exit,
// after whatever a test left for the exit.
std::optional<Plataforma::Sessao> plataforma;

// Xvfb, which picks a free display itself and writes its number once it takes connections.
class ServidorX : public testing::Environment {
  public:
    void SetUp() override {
        int tubo[2];
        ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
        const std::string saida = std::to_string(tubo[1]);
        processo = fork();
        if (processo == 0) {
            // Before any test, so no thread of the program's runs yet. The server ends when
            // the tests do, however they end (ctest's time limit kills them outright), not
            // before: SFML keeps its connection until the program's last destructor. What it
            // says goes where xvfb-run sends it, nowhere.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            fcntl(tubo[1], F_SETFD, 0);
            const int nada = open("/dev/null", O_RDWR);
            dup2(nada, STDOUT_FILENO);
            dup2(nada, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", saida.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        std::string numero;
        char letra = 0;
        while (processo > 0 && numero.find('\n') == std::string::npos) {
            const ssize_t lido = read(tubo[0], &letra, 1);
            if (lido == 1) {
                numero += letra;
            } else if (lido == 0 || errno != EINTR) {
                break;
            }
        }
        close(tubo[0]);
        ASSERT_TRUE(!numero.empty() && numero.back() == '\n')
            << "o Xvfb não abriu uma tela (está instalado?)";
        numero.pop_back();
        setenv("DISPLAY", (":" + numero).c_str(), 1);
        unsetenv("XAUTHORITY");
        plataforma.emplace();
    }

  private:
    pid_t processo = -1;
};
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Mesa writes its shader cache on a thread of its own, whenever it gets to it: on a busy
    // machine that fell inside the frames counted for file opens, which count the game's
    // reading. Off, so the driver opens no files after the first frames (both names: Debian
    // 12's Mesa and later).
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("MESA_GLSL_CACHE_DISABLE", "true", 1);
    // googletest owns its environments.
    testing::AddGlobalTestEnvironment(std::make_unique<ServidorX>().release());
    return RUN_ALL_TESTS();
}
