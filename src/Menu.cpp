// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Menu.h"

#include "Janela.h"
#include "Jogo.h"
#include "Laco.h"
#include "MudarCartas.h"
#include "Recursos.h"

namespace {
constexpr float BotaoX = 300.f;
constexpr float PrimeiroBotaoY = 95.f;
constexpr float EntreBotoes = 100.f;

enum class Botao { Jogar, Tutorial, MudarCartas, SobreOJogo, Sair, Nenhum };

Botao BotaoEm(float posX, float posY) {
    if (!Entre(posX, BotaoX, BotaoX + BotaoLargura)) {
        return Botao::Nenhum;
    }
    for (int i = 0; i < 5; ++i) {
        const float topo = PrimeiroBotaoY + EntreBotoes * static_cast<float>(i);
        if (Entre(posY, topo, topo + BotaoAltura)) {
            return static_cast<Botao>(i);
        }
    }
    return Botao::Nenhum;
}

sf::Text Rotulo(const char* texto, float x, float y) {
    return TextoFixo(Recursos::FonteTextos(), texto, 30, sf::Color::Black, x, y);
}
} // namespace

CenaMenu::CenaMenu() {
    fundo.setTexture(Recursos::Textura("Imagens/BG2.jpg"));
    fundo.setTextureRect({0, 0, 800, 600});

    for (std::size_t i = 0; i < botoes.size(); ++i) {
        // Looked up each time: GCC 14 takes a reference kept from a call with a temporary
        // path for a dangling one (-Wdangling-reference), though the resources outlive it.
        botoes[i].setTexture(Recursos::Textura("Imagens/BotaoMolde.png"));
        botoes[i].setTextureRect({0, 0, 250, 50});
        botoes[i].setPosition(BotaoX, PrimeiroBotaoY + EntreBotoes * static_cast<float>(i));
    }

    rotulos = {Rotulo("Jogar", 385, 100), Rotulo("Tutorial", 375, 200),
               Rotulo("Mudar Cartas", 335, 300), Rotulo("Sobre o jogo", 335, 400),
               Rotulo("Sair", 395, 500)};
    titulo = TextoFixo(Recursos::FonteTitulos(), "Quirindal", 30, sf::Color::Yellow, 40, 70);
}

void CenaMenu::desenha(sf::RenderTarget& janela) const {
    janela.clear(sf::Color::Black);
    janela.draw(fundo);
    for (const sf::Sprite& b : botoes) {
        janela.draw(b);
    }
    for (const sf::Text& r : rotulos) {
        janela.draw(r);
    }
    janela.draw(titulo);
}

void EstadoMenu::carregaCartasPadrao() {
    TexC1.loadFromFile("Imagens/Carta1.png");
    TexC2.loadFromFile("Imagens/Carta2.png");
    TexC3.loadFromFile("Imagens/Carta3.png");
    c1 = 1;
    c2 = 2;
}

void CliqueMenu(float posX, float posY, sf::Texture& TexC1, sf::Texture& TexC2, sf::Texture& TexC3,
                sf::RenderWindow& Janela, int& c1, int& c2) {
    switch (BotaoEm(posX, posY)) {
    case Botao::Jogar:
        // The game only reads the pictures; it never changes the menu's own.
        TelaJogo(TexC1, TexC2, TexC3);
        break;
    case Botao::Tutorial:
        TelaTutorial();
        break;
    case Botao::MudarCartas:
        TelaMudarCartas(TexC1, TexC2, TexC3, c1, c2);
        break;
    case Botao::SobreOJogo:
        TelaSobreOJogo();
        break;
    case Botao::Sair:
        Janela.close();
        break;
    case Botao::Nenhum:
        break;
    }
}

bool TrataEventoMenu(const sf::Event& evento, sf::RenderWindow& janela, EstadoMenu& estado) {
    if (evento.type == sf::Event::Closed) {
        janela.close();
        return true;
    }
    if (CliqueEsquerdo(evento)) {
        // A screen may have opened over the menu: draw it again once it is back.
        CliqueMenu(static_cast<float>(evento.mouseButton.x),
                   static_cast<float>(evento.mouseButton.y), estado.TexC1, estado.TexC2,
                   estado.TexC3, janela, estado.c1, estado.c2);
        return true;
    }
    return false;
}

bool TelaDoMenu::trataEvento(const sf::Event& evento, sf::RenderWindow& janela) {
    return TrataEventoMenu(evento, janela, estado);
}

void TelaDoMenu::desenha(sf::RenderTarget& janela) { cena.desenha(janela); }

void TelaMenu() {
    sf::RenderWindow window;
    AbreJanela(window, 800, 600, "Menu de Opções");
    TelaDoMenu menu;
    menu.estado.carregaCartasPadrao();
    RodaTela(window, menu);
}

// --- Tutorial and about screens --------------------------------------------------------------

bool TrataEventoLeitura(const sf::Event& evento, sf::RenderWindow& janela) {
    if (evento.type == sf::Event::Closed) {
        janela.close();
        return true;
    }
    return false;
}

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

// Everyone and everything named in the credits is made up; only SFML is real.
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
    "   3.2 Os personagens são do mundo Morvane, do Estúdio Lumaréu (fictício).\n"
    "   3.3 A biblioteca livre SFML foi usada para a interface gráfica.\n"
    "   3.4 Nenhum dos desenvolvedores possui direitos sobre as imagens.\n"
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

CenaTutorial::CenaTutorial()
    : tm1(TextoFixo(Recursos::FonteTextos(), TextoTutorial, 21, sf::Color::White, 5, 250)) {
    // Read at every opening, as a picture changed on disk would be shown the next time.
    tutorial1.loadFromFile("Imagens/Tutorial1.png");
    tsprite1.setTexture(tutorial1);
    tsprite1.setPosition(200, 0);
    tutorialFundoTex.loadFromFile("Imagens/TutorialFundo.png");
    tutorialFundo.setTexture(tutorialFundoTex);
    tutorialFundo.setTextureRect({0, 0, 800, 600});
}

void CenaTutorial::desenha(sf::RenderTarget& janela) const {
    janela.clear(sf::Color::Black);
    janela.draw(tutorialFundo);
    janela.draw(tsprite1);
    janela.draw(tm1);
}

CenaSobre::CenaSobre()
    : sjm1(TextoFixo(Recursos::FonteTextos(), TextoSobre, 15, sf::Color::Black, 5, 0)) {
    sj1.loadFromFile("Imagens/Sj.jpg");
    sjsprite1.setTexture(sj1);
    sjsprite1.setTextureRect({0, 0, 600, 375});
}

void CenaSobre::desenha(sf::RenderTarget& janela) const {
    janela.clear(sf::Color::Black);
    janela.draw(sjsprite1);
    janela.draw(sjm1);
}

namespace {
template <class Cena> void AbreLeitura(unsigned largura, unsigned altura, const char* titulo) {
    sf::RenderWindow window;
    AbreJanela(window, largura, altura, titulo);
    TelaDeLeitura<Cena> tela;
    RodaTela(window, tela);
}
} // namespace

void TelaTutorial() { AbreLeitura<CenaTutorial>(800, 600, "Tutorial"); }

void TelaSobreOJogo() { AbreLeitura<CenaSobre>(600, 375, "Sobre o Jogo"); }
