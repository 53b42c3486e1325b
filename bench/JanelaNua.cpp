// The reference for the time to first frame: a bare SFML window that opens, clears and
// displays, with nothing of the game in it.
//
//   janela_nua W H           one W x H window: open, clear, display
//   janela_nua W H W2 H2     the same, then after a line on stdin (the "go" signal) a new
//                            W2 x H2 window: open, clear, display
//
// Windows open as the game opens its own (32 bits, title bar and close control). The program
// then stays until stdin closes, so the windows are alive while the driver reads the swaps.
#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
void Abre(sf::RenderWindow& janela, unsigned largura, unsigned altura) {
    janela.create(sf::VideoMode(largura, altura, 32), "nua",
                  sf::Style::Titlebar | sf::Style::Close);
    janela.clear(sf::Color::Black);
    janela.display();
}

unsigned Numero(const char* s) { return static_cast<unsigned>(std::strtoul(s, nullptr, 10)); }
} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "uso: %s LARGURA ALTURA [LARGURA2 ALTURA2]\n", argv[0]);
        return 2;
    }
    sf::RenderWindow primeira;
    Abre(primeira, Numero(argv[1]), Numero(argv[2]));
    std::string linha;
    sf::RenderWindow segunda;
    if (argc == 5 && std::getline(std::cin, linha)) {
        Abre(segunda, Numero(argv[3]), Numero(argv[4]));
    }
    while (std::getline(std::cin, linha)) {
    }
    return 0;
}
