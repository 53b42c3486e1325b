// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Paginas.h"

#include "Figuras.h"
#include "Janela.h"
#include "Recursos.h"
#include "Telas.h"
#include "Texto.h"

#include <string>
#include <vector>

// Shows the game's two still pages, each in a window of its own. The functions at the end pair a
// window's Ficha with a scene, and AbreLeitura opens the window, builds the scene inside a
// TelaDeLeitura and hands both to RodaTela. A scene gets its pictures and text ready in its
// constructor, and desenha then paints them from back to front. Events come here through
// TelaDeLeitura: a close request closes the window and returns true, and anything else is ignored.
bool TrataEventoLeitura(const Evento& evento, sf::RenderWindow& janela) {
    if (evento.tipo == TipoDeEvento::Fechar) {
        janela.close();
        return true;
    }
    return false;
}

// The pointer itself is const, which would keep it private to this source; the extern declaration
// in Paginas.h is what lets others link to it. The same holds for TextoSobre.
const char* const TextoTutorial =
    "1.O objetivo do jogo é acabar com todas as cartas do baralho e da mão.\n"
    "2.O jogo começará com 18 cartas no baralho e 1 carta na mão.\n"
    "3.O jogador poderá comprar a primeira carta do baralho se houver espaço na mão.\n"
    "4.O limite de cartas na mão é 5 e pode-se jogar cartas da mão no fim do baralho.\n"
    "5.As cartas desaparecerão do jogo se juntado 3 iguais no fim do baralho.\n"
    "6.Para cada 5 movimentos será adicionado uma nova carta ao baralho (aleatório).\n"
    "7.Caso o tamanho do baralho chegue a 27, o jogador perderá o jogo.\n"
    "8.O Coringa é representado pelo Morvane Plimo, servindo como qualquer carta.\n"
    "9.O jogador começará com uma carta Plimo.\n"
    "10.Para voltar ao Menu basta fechar a janela.";

// Everyone named in the credits is made up; SFML and the pictures' licence are real.
const char* const TextoSobre =
    "                                                                 Quirindal\n"
    "\n"
    "1. O jogo foi baseado no conceito de fila e lista de estruturas de dados:\n"
    "   1.1 Os elementos a serem colocados na fila entrarão no final dela.\n"
    "   1.2 Os elementos a serem tirados da fila serão os primeiros dela.\n"
    "   1.3 Os elementos da lista podem ser colocados e tirado em qualquer ordem e posição.\n"
    "2. Esse jogo foi criado com propósitos exclusivamente de aprendizado.\n"
    "3. Direitos:\n"
    "   3.1 A estrutura e as regras do jogo foram implementadas pelos desenvolvedores.\n"
    "   3.2 Os personagens e todas as imagens foram criados para este jogo.\n"
    "   3.3 A biblioteca livre SFML foi usada para a interface gráfica.\n"
    "   3.4 As imagens são nossas e livres, sob a licença CC BY-SA 4.0.\n"
    "4. Desenvolvimento:\n"
    "   4.1 O jogo foi feito por alunos da Universidade Imaginária de Vale Quirino.\n"
    "   4.2 Foi feito para a disciplina de Estruturas de Dados.\n"
    "   4.3 Página do jogo: https://quirindal.example.org\n"
    "5. Desenvolvedores:\n"
    "   5.1 Ana Quintela Farô                  Matrícula: 2019000101\n"
    "   5.2 Bruno Lindemar Tavira          Matrícula: 2019000102\n"
    "   5.3 Clara Saramelo Ivo                Matrícula: 2019000103\n"
    "   5.4 Davi Pirandel Roque              Matrícula: 2019000104\n"
    "6. Para retornar ao Menu de alguma janela, basta fechar a janela.";

// Checked at every opening: a picture changed on disk shows the next time the page opens.
CenaTutorial::CenaTutorial()
    : tsprite1(Figuras::FiguraDoTutorial, Recursos::FiguraDaCena::Arquivo::Conferido),
      tutorialFundo(Telas::Tutorial().fundo(), Telas::Tutorial().recorte(),
                    Recursos::FiguraDaCena::Arquivo::Conferido),
      tm1(TextoFixo(Recursos::FonteTextos(), TextoTutorial, 21, sf::Color::White, 5, 250)) {
    // Sits at the top of the page, while the rules begin 250 down, at the left edge.
    tsprite1.poeEm(sf::Vector2f(200, 0));
}

// Later draws cover earlier ones, so the background must come before the picture and the rules.
// TelaDeLeitura calls this both for the window and for its offscreen picture, so it must draw the
// same on either and rely on nothing but the target's view.
void CenaTutorial::desenha(sf::RenderTarget& janela) const {
    janela.clear(sf::Color::Black);
    janela.draw(tutorialFundo);
    janela.draw(tsprite1);
    janela.draw(tm1);
}

// The text starts at the very top and in a smaller size than the tutorial's, 15 against 21, as it
// has 22 lines to the tutorial's ten. The title is centred by the spaces in the text itself.
CenaSobre::CenaSobre()
    : sjsprite1(Telas::Sobre().fundo(), Telas::Sobre().recorte(),
                Recursos::FiguraDaCena::Arquivo::Conferido),
      sjm1(TextoFixo(Recursos::FonteTextos(), TextoSobre, 15, sf::Color::Black, 5, 0)) {}

// Once TelaDeLeitura has composed the page, this isn't called again until the window changes size,
// so anything that varied from call to call would stay frozen.
void CenaSobre::desenha(sf::RenderTarget& janela) const {
    janela.clear(sf::Color::Black);
    janela.draw(sjsprite1);
    janela.draw(sjm1);
}

namespace {
// Cena needs a default constructor and a const desenha that takes any render target. The window is
// declared before the screen, so it outlives it: TelaDeLeitura keeps a pointer to the window it
// draws in. When the window can't be opened, the scene is never built.
template <class Cena> void AbreLeitura(const Ficha& ficha) {
    JanelaDeTela window;
    if (!AbreJanela(window, ficha)) {
        return; // it said why
    }
    TelaDeLeitura<Cena> tela;
    RodaTela(window, tela);
}
} // namespace

// The Ficha must be the one the scene reads its background from, here Telas::Tutorial() in both
// places, or the window and its background would come from different entries.
void TelaTutorial() { AbreLeitura<CenaTutorial>(Telas::Tutorial()); }

void TelaSobreOJogo() { AbreLeitura<CenaSobre>(Telas::Sobre()); }
