// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Jogo.h"

#include "Figuras.h"
#include "Janela.h"
#include "Laco.h"
#include "Recursos.h"
#include "Telas.h"
#include "Texto.h"

#include <cstdlib>
#include <ctime>

namespace {
// Runs the card game: deals a deck, applies moves, draws the table and turns events into moves.
// TelaJogo opens the window and hands a TelaDoJogo to RodaTela; events go through TrataEventoJogo
// to CliqueNoJogo, which buys or plays a card, and CenaJogo draws the resulting EstadoJogo. The
// deck, the hand and the move counter live in that state and reach the rules by reference. Drawing
// empties and refills the deck, so it must not overlap a move.
constexpr int Tipos = 3;

// A card kind from 1 to 3, drawn from rand().
int SorteiaTipo() { return std::rand() % Tipos + 1; }

// Kind k is allowed while entry k - 1 holds k.
void PermiteTodos(int (&pode)[Tipos]) {
    // The entries become 1, 2, 3; a kind is forbidden by writing 0 in its entry, which no draw can
    // equal.
    for (int k = 0; k < Tipos; ++k) {
        pode[k] = k + 1;
    }
}

// Used for both drawing and clicks, so changing it moves the cards and their boxes together.
constexpr float MaoY = 300.f;
constexpr float CartaLargura = 101.f;
constexpr float CartaAltura = 137.f;
// The hand's click boxes are fixed and do not follow where the slots are drawn.
constexpr float InicioCaixaMao[Lista::Capacidade] = {100.f, 249.75f, 399.5f, 549.f, 698.75f};
// Buttons are drawn and clicked by these same values: Comprar spans x 150 to 400 and Sair 500 to
// 750.
constexpr float BotoesY = 480.f;
constexpr float ComprarX = 150.f;
constexpr float SairX = 500.f;
} // namespace

// --- Rules -----------------------------------------------------------------------------------

void CriaBaralho(Fila& Baralho, int num) {
    CriaBaralhoComSemente(Baralho, num, static_cast<unsigned>(std::time(nullptr)));
}

// Draws kinds and discards those refused, so the deal has no three equal cards in a row and at
// most one pair of each kind. Draws of 2, 2, 2, 1 deal a 2 through pode, another through pode2,
// drop the third and deal the 1. At least one card is dealt, even for a num of 0.
void CriaBaralhoComSemente(Fila& Baralho, int num, unsigned semente) {
    int pode[Tipos];  // kind allowed as a card that does not make a pair
    int pode2[Tipos]; // kind may still make its one pair of the deal
    PermiteTodos(pode);
    PermiteTodos(pode2);
    int cont = 1; // number of the card about to be dealt
    bool Ok = true;
    // Seeds the program's shared generator: the cards AdicionaCarta draws later continue this
    // sequence.
    std::srand(semente);
    do {
        const int tipo = SorteiaTipo();
        if (pode[tipo - 1] == tipo) {
            // Lifts the ban on the previous kind before banning this one, so only the kind just
            // dealt is restricted.
            PermiteTodos(pode);
            pode[tipo - 1] = 0;
            Baralho.insere(Carta(tipo), Ok);
            ++cont;
        } else if (pode2[tipo - 1] == tipo) {
            pode2[tipo - 1] = 0;
            Baralho.insere(Carta(tipo), Ok);
            ++cont;
        }
    } while (cont <= num);
}

void CompraCarta(Fila& Baralho, Lista& Mao, int& cont) {
    // Tested before the deck is touched: the card taken needs a slot, and the search below needs a
    // free one to stop at.
    if (Mao.cheia()) {
        return;
    }
    Carta C;
    bool Ok = false;
    Baralho.remove(C, Ok);
    if (!Ok) {
        return;
    }
    int slot = 0;
    while (!Mao.getLivre(slot)) {
        ++slot;
    }
    Mao.inserePorPosicao(C, slot, Ok);
    ++cont;
}

// Plays the card at posM to the tail, where verificaCartas can remove it with the two before it.
// That is one move whether or not they match; choosing a free slot counts nothing.
void MaoParaBaralho(Fila& Baralho, Lista& Mao, int posM, int& cont) {
    if (Mao.vazia() || Mao.getLivre(posM)) {
        return;
    }
    Carta C;
    bool Ok = false;
    Mao.removePorPosicao(C, posM, Ok);
    Baralho.insere(C, Ok);
    Baralho.verificaCartas();
    ++cont;
}

void AdicionaCarta(Fila& Baralho) {
    bool Ok = true;
    if (Baralho.vazia()) {
        // Nothing at the tail to look at: the new card goes in unrestricted.
        Baralho.insere(Carta(SorteiaTipo()), Ok);
        return;
    }
    Carta C1, C2;
    Baralho.eliminaUltimo(C1, Ok);
    const bool t = !Baralho.vazia(); // a second card stood before the tail
    if (t) {
        Baralho.eliminaUltimo(C2, Ok);
    }
    // A pair at the tail must not get the third card of its kind; a pair of jokers forbids 3.
    int proibido = 0;
    if (t && C1 == C2) {
        const int codigo = C1.getCodigo();
        proibido = (codigo == 1 || codigo == 2) ? codigo : 3;
    }
    // With proibido at 0 the first draw stands; otherwise two kinds remain and drawing goes on
    // until one comes up.
    int tipo = SorteiaTipo();
    while (tipo == proibido) {
        tipo = SorteiaTipo();
    }
    // Put back in reverse order of removal: a tail of 1, 2 gave C1 = 2 and C2 = 1, so C2 goes in
    // first.
    if (t) {
        Baralho.insere(C2, Ok);
    }
    Baralho.insere(C1, Ok);
    Baralho.insere(Carta(tipo), Ok);
}

// --- Table drawing ---------------------------------------------------------------------------

void ImprimeBaralho(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3,
                    sf::RenderTarget& Janela, Fila& Baralho) {
    Fila Aux;
    Carta Ajuda;
    bool Ok = true;
    int posX = 749;
    // The tail card is drawn first, each earlier one 27 px to its left and on top where they
    // overlap: three cards land at 749, 722 and 695.
    while (!Baralho.vazia()) {
        Baralho.eliminaUltimo(Ajuda, Ok);
        Ajuda.imprimeCarta(TexC1, TexC2, TexC3, Janela, static_cast<float>(posX), 100.f);
        Aux.insere(Ajuda, Ok);
        posX -= 27;
    }
    // Aux holds the cards tail first; taking them back from its tail restores the order.
    while (!Aux.vazia()) {
        Aux.eliminaUltimo(Ajuda, Ok);
        Baralho.insere(Ajuda, Ok);
    }
}

void ImprimeMao(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3,
                sf::RenderTarget& Janela, const Lista& Mao) {
    // Slots are drawn at 100, 249, 398, 547 and 696.
    int posX = 100;
    for (int c = 0; c < Lista::Capacidade; ++c) {
        Mao.imprimeElemento(c, TexC1, TexC2, TexC3, Janela, static_cast<float>(posX), MaoY);
        // The fraction is dropped at every step: the slots stand 149 px apart.
        posX = static_cast<int>(static_cast<float>(posX) + 149.75f);
    }
}

void ImprimeBotao(sf::RenderTarget& Janela) {
    sf::Sprite Botao = Recursos::Figura(Recursos::Textura(Figuras::Botao));
    Botao.setPosition(sf::Vector2f(ComprarX, BotoesY));
    Janela.draw(Botao);
    Botao.setPosition(sf::Vector2f(SairX, BotoesY));
    Janela.draw(Botao);
}

void ImprimeResultado(sf::RenderTarget& Janela, const Fila& Baralho) {
    const sf::Font& font = Recursos::FonteTitulos();
    const Letreiro aux = TextoFixo(font, "Você", 70, sf::Color::Black, 360, 100);
    // CenaJogo calls this once acabou holds, so a deck with cards left means it grew past
    // LimiteBaralho.
    const bool venceu = Baralho.vazia();
    const Letreiro resultado = TextoFixo(font, venceu ? "Venceu !!!" : "Perdeu", 100,
                                         venceu ? sf::Color::Blue : sf::Color::Red, 260, 250);
    Janela.draw(aux);
    Janela.draw(resultado);
}

// --- Game window -----------------------------------------------------------------------------

bool EstadoJogo::acabou() const { return Baralho.vazia() || Baralho.getTamanho() > LimiteBaralho; }

// The joker takes the last slot; CompraCarta searches from slot 0, so bought cards fill the slots
// before it first.
void EstadoJogo::comeca() {
    CriaBaralho(Baralho, CartasIniciais);
    bool Ok = true;
    Mao.inserePorPosicao(Coringa, Lista::Capacidade - 1, Ok);
}

// Texts are built once and reused for every frame. The button captions have their own coordinates,
// so moving a button means moving its caption here too.
CenaJogo::CenaJogo()
    : background(Telas::Jogo().fundo(), Telas::Jogo().recorte()),
      t1(TextoFixo(Recursos::FonteTitulos(), "Baralho:", 30, sf::Color::Black, 10, 60,
                   sf::Text::Bold)),
      t2(TextoFixo(Recursos::FonteTitulos(), "Mao:", 30, sf::Color::Black, 10, 260,
                   sf::Text::Bold)),
      titulo(TextoFixo(Recursos::FonteTitulos(), "Quirindal", 50, sf::Color::Yellow, 330, 0)),
      tj1(TextoFixo(Recursos::FonteTextos(), "Comprar", 30, sf::Color::Black, 215, 485)),
      tj2(TextoFixo(Recursos::FonteTextos(), "Sair", 30, sf::Color::Black, 595, 485)),
      tjAdd(TextoFixo(Recursos::FonteTextos(), "Adicionou", 30, sf::Color::Red, 680, 250)),
      tjRem(TextoFixo(Recursos::FonteTextos(), "Removeu", 30, sf::Color::Green, 530, 250)) {}

// Paints back to front, the result last so it lies over the table. The state isn't const because
// ImprimeBaralho takes the deck apart and rebuilds it.
void CenaJogo::desenha(sf::RenderTarget& janela, EstadoJogo& jogo, const sf::Texture& TexC1,
                       const sf::Texture& TexC2, const sf::Texture& TexC3) const {
    janela.clear(sf::Color::Black);
    janela.draw(background);
    ImprimeBaralho(TexC1, TexC2, TexC3, janela, jogo.Baralho);
    ImprimeMao(TexC1, TexC2, TexC3, janela, jogo.Mao);
    ImprimeBotao(janela);
    for (const Letreiro* t : {&t1, &t2, &tj1, &tj2, &titulo}) {
        janela.draw(*t);
    }
    // Both notices can show together: one move can remove three cards and then bring in a new one.
    if (jogo.contAdd) {
        janela.draw(tjAdd);
    }
    if (jogo.contRem) {
        janela.draw(tjRem);
    }
    if (jogo.acabou()) {
        ImprimeResultado(janela, jogo.Baralho);
    }
}

// The hand answers for y 300 to 437 and the buttons for 480 to 530; a click elsewhere leaves
// everything as it was, cont included.
void CliqueNoJogo(float posX, float posY, sf::RenderWindow& Janela, Fila& Baralho, Lista& Mao,
                  int& cont) {
    if (Entre(posY, MaoY, MaoY + CartaAltura)) {
        for (int slot = 0; slot < Lista::Capacidade; ++slot) {
            if (Entre(posX, InicioCaixaMao[slot], InicioCaixaMao[slot] + CartaLargura)) {
                MaoParaBaralho(Baralho, Mao, slot, cont);
                return;
            }
        }
    } else if (Entre(posY, BotoesY, BotoesY + BotaoAltura)) {
        if (Entre(posX, ComprarX, ComprarX + BotaoLargura)) {
            CompraCarta(Baralho, Mao, cont);
        } else if (Entre(posX, SairX, SairX + BotaoLargura)) {
            Janela.close();
        }
    }
}

// True for a close request, for a left click even if it hit nothing, and when a card joins the
// deck.
bool TrataEventoJogo(const Evento& evento, sf::RenderWindow& janela, EstadoJogo& jogo) {
    bool mudou = false;
    if (evento.tipo == TipoDeEvento::Fechar) {
        janela.close();
        mudou = true;
    } else if (evento.tipo == TipoDeEvento::CliqueEsquerdo) {
        mudou = true;
        // After the end a left click anywhere closes the window, so no further move can alter the
        // result shown.
        if (jogo.acabou()) {
            janela.close();
        } else {
            // Kept to recognise a match afterwards: from 10 cards a matching play goes to 11 and
            // then 8, while a plain play leaves 11 and a purchase 9.
            const int cont = jogo.Baralho.getTamanho();
            CliqueNoJogo(evento.posicao.x, evento.posicao.y, janela, jogo.Baralho, jogo.Mao,
                         jogo.aumentaBaralho);
            jogo.contAdd = false;
            // One card in and three out: the played card made the tail match.
            jogo.contRem = jogo.Baralho.getTamanho() == cont - 2;
        }
    }
    // A random card joins after every fifth completed move, unless the move emptied the deck.
    if (jogo.aumentaBaralho % 6 == 0 && !jogo.Baralho.vazia()) {
        AdicionaCarta(jogo.Baralho);
        // Restarts at 1, not 0, since 0 % 6 is 0 too and would add a card on the next event; five
        // moves take it from 1 to 6.
        jogo.aumentaBaralho = 1;
        jogo.contAdd = true;
        mudou = true;
    }
    return mudou;
}

// Deals on construction, so each new screen starts a new game.
TelaDoJogo::TelaDoJogo(const sf::Texture& c1, const sf::Texture& c2, const sf::Texture& c3)
    : TexC1(c1), TexC2(c2), TexC3(c3) {
    jogo.comeca();
}

bool TelaDoJogo::trataEvento(const Evento& evento, sf::RenderWindow& janela) {
    return TrataEventoJogo(evento, janela, jogo);
}

void TelaDoJogo::desenha(sf::RenderTarget& janela) {
    cena.desenha(janela, jogo, TexC1, TexC2, TexC3);
}

void TelaJogo(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3) {
    JanelaDeTela window;
    // Opened before the screen is built, so nothing is dealt when it fails.
    if (!AbreJanela(window, Telas::Jogo())) {
        return; // it said why
    }
    TelaDoJogo tela(TexC1, TexC2, TexC3);
    RodaTela(window, tela);
}
