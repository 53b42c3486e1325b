// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MudarCartas.h"

#include "Figuras.h"
#include "Janela.h"
#include "Laco.h"
#include "Recursos.h"
#include "Telas.h"
#include "Texto.h"

#include <string>
#include <vector>

namespace {
// Runs the picture picker: ten pictures in two rows of five, three picks a visit. A left click is
// turned into a row, a column and then a slot; if that slot is available, the texture whose turn
// it is gets the picture and the pick count goes up. That count, CartaMod, decides which texture
// comes next, which prompt shows and which old slot opens again after a pass's events. Textures
// change in the caller at once, while the new slot records wait in c1 and c2 until the window
// closes.
constexpr int PorFileira = 5;
constexpr float PrimeiraColunaX = 24.f;
constexpr float EntreColunas = 151.5f;
// The click boxes start 0.9 px right of where the first picture is drawn.
constexpr float CaixaX = PrimeiraColunaX + 0.9f;
constexpr float FileiraY[] = {200.f, 500.f};
constexpr float FiguraLargura = 101.f;
constexpr float FiguraAltura = 137.f;

bool EhFigura(int cod) { return cod >= 1 && cod <= NumeroDeFiguras; }
bool SlotValido(int slot) { return slot >= 0 && slot < NumeroDeFiguras; }

std::string CaminhoDaFigura(int cod) {
    return EhFigura(cod) ? Figuras::Criatura(cod) : Figuras::Verso;
}

// The row whose band holds posY (0 top, 1 bottom), or -1.
int FileiraEm(float posY) {
    for (int f = 0; f < 2; ++f) {
        if (Entre(posY, FileiraY[f], FileiraY[f] + FiguraAltura)) {
            return f;
        }
    }
    return -1;
}

// The column whose box holds posX, or -1.
int ColunaEm(float posX) {
    for (int c = 0; c < PorFileira; ++c) {
        const float esquerda = CaixaX + EntreColunas * static_cast<float>(c);
        if (Entre(posX, esquerda, esquerda + FiguraLargura)) {
            return c;
        }
    }
    return -1;
}

// Slot controle goes back to its picture number; true when it was taken.
bool Libera(int (&pode)[NumeroDeFiguras], int controle) {
    // A slot already open reports no change. This runs on every pass while the count stays at 1 or
    // 2, so answering true each time would redraw the window without end.
    if (!SlotValido(controle) || pode[controle] == controle + 1) {
        return false;
    }
    pode[controle] = controle + 1;
    return true;
}

const char* const Avisos[] = {
    "Escolha a Primeira Carta:", "Escolha a Segunda Carta:", "Escolha a Terceira Carta:",
    "Todas as cartas foram escolhidas \nFeche a janela para voltar ao Menu."};
} // namespace

sf::Texture GetTex(int cod, int (&pode)[NumeroDeFiguras]) {
    if (EhFigura(cod)) {
        pode[cod - 1] = -1;
    }
    // A copy of the kept picture: nothing is read on a pick.
    return sf::Texture(Recursos::Textura(CaminhoDaFigura(cod)));
}

void CliqueMudarCartas(sf::Texture& ImgC, float posX, float posY, int (&pode)[NumeroDeFiguras],
                       int& cont, int& c1, int& c2) {
    const int fileira = FileiraEm(posY);
    if (fileira < 0) {
        return;
    }
    const int coluna = ColunaEm(posX);
    if (coluna < 0) {
        return;
    }
    const int slot = fileira * PorFileira + coluna;
    if (pode[slot] <= 0) {
        return;
    }
    ImgC = GetTex(slot + 1, pode);
    Recursos::SegueCopia(ImgC, CaminhoDaFigura(slot + 1)); // the picture it now holds, at any scale
    ++cont;
    if (cont == 2) {
        c1 = slot;
    } else if (cont == 3) {
        c2 = slot;
    }
}

void ImprimeCartas(const int* pode, sf::RenderTarget& Janela) {
    // The pictures are read once and kept; each frame only picks which one a place shows.
    int x = static_cast<int>(PrimeiraColunaX);
    for (int c = 0; c < PorFileira; ++c) {
        for (int f = 0; f < 2; ++f) {
            const int slot = f * PorFileira + c;
            const int cod = pode[slot] > 0 ? slot + 1 : -1;
            // Each picture whole at its own size, whatever the size of its neighbours.
            sf::Sprite figura = Recursos::Figura(Recursos::Textura(CaminhoDaFigura(cod)));
            figura.setPosition(sf::Vector2f(static_cast<float>(x), FileiraY[f]));
            Janela.draw(figura);
        }
        // The fraction is dropped at each step, so the columns are drawn at 24, 175, 326, 477 and
        // 628. The click boxes keep theirs and start at 24.9, 176.4, 327.9, 479.4 and 630.9.
        x = static_cast<int>(static_cast<float>(x) + EntreColunas);
    }
}

void ImprimeTex(int cont, sf::RenderTarget& Janela) {
    // Any count outside 0 to 2 takes the last text, which keeps the index inside Avisos.
    const int aviso = (cont >= 0 && cont < EscolhasPorVisita) ? cont : EscolhasPorVisita;
    Janela.draw(TextoFixo(Recursos::FonteTextos(), Avisos[aviso], 22, sf::Color::Red, 50, 0,
                          sf::Text::Bold));
}

EstadoMudarCartas::EstadoMudarCartas(sf::Texture& t1, sf::Texture& t2, sf::Texture& t3, int& ctrl1,
                                     int& ctrl2)
    : ImgC1(t1), ImgC2(t2), ImgC3(t3), controle1(ctrl1), controle2(ctrl2), c1(ctrl1), c2(ctrl2) {
    for (int i = 0; i < NumeroDeFiguras; ++i) {
        pode[i] = i + 1;
    }
    // The pictures that the second and third textures show are not for the first card.
    for (int controle : {controle1, controle2}) {
        if (SlotValido(controle)) {
            pode[controle] = -1;
        }
    }
}

sf::Texture* EstadoMudarCartas::texturaDaVez() {
    sf::Texture* const texturas[] = {&ImgC1, &ImgC2, &ImgC3};
    return (CartaMod >= 0 && CartaMod < EscolhasPorVisita) ? texturas[CartaMod] : nullptr;
}

bool EstadoMudarCartas::liberaAposOQuadro() {
    // Uses controle1, not c1: the second pick overwrites c1, while controle1 still names the slot
    // held when the screen opened.
    if (CartaMod == 1) {
        return Libera(pode, controle1);
    }
    if (CartaMod == 2) {
        return Libera(pode, controle2);
    }
    return false;
}

void EstadoMudarCartas::devolveRegistros() const {
    // c1 and c2 began as copies of these records, so closing before the second or third pick
    // writes the old slot back unchanged.
    controle1 = c1;
    controle2 = c2;
}

bool TrataEventoMudarCartas(const Evento& evento, sf::RenderWindow& janela,
                            EstadoMudarCartas& estado) {
    if (evento.tipo == TipoDeEvento::Fechar) {
        estado.devolveRegistros();
        janela.close();
        return true;
    }
    if (evento.tipo != TipoDeEvento::CliqueEsquerdo) {
        return false;
    }
    sf::Texture* const alvo = estado.texturaDaVez();
    if (alvo == nullptr) {
        return false; // all three picked: every click is ignored
    }
    const int antes = estado.CartaMod;
    CliqueMudarCartas(*alvo, evento.posicao.x, evento.posicao.y, estado.pode, estado.CartaMod,
                      estado.c1, estado.c2);
    // The count moves only when a pick succeeds, so a click between pictures or on a card back
    // asks for no redraw.
    return estado.CartaMod != antes;
}

CenaMudarCartas::CenaMudarCartas()
    : background(Telas::Escolha().fundo(), Telas::Escolha().recorte(),
                 Recursos::FiguraDaCena::Arquivo::Conferido) {}

void CenaMudarCartas::desenha(sf::RenderTarget& janela, const EstadoMudarCartas& estado) const {
    janela.draw(background);
    ImprimeCartas(estado.pode, janela);
    ImprimeTex(estado.CartaMod, janela);
}

TelaDeEscolha::TelaDeEscolha(sf::Texture& t1, sf::Texture& t2, sf::Texture& t3, int& ctrl1,
                             int& ctrl2)
    : estado(t1, t2, t3, ctrl1, ctrl2) {}

bool TelaDeEscolha::trataEvento(const Evento& evento, sf::RenderWindow& janela) {
    return TrataEventoMudarCartas(evento, janela, estado);
}

// The loop calls this after the pending events and before drawing, so a slot opened by a pick is
// face up in the same frame that shows the pick.
bool TelaDeEscolha::fimDoQuadro() { return estado.liberaAposOQuadro(); }

void TelaDeEscolha::desenha(sf::RenderTarget& janela) { cena.desenha(janela, estado); }

void TelaMudarCartas(sf::Texture& ImgC1, sf::Texture& ImgC2, sf::Texture& ImgC3, int& controle1,
                     int& controle2) {
    JanelaDeTela window;
    if (!AbreJanela(window, Telas::Escolha())) {
        return; // it said why
    }
    TelaDeEscolha tela(ImgC1, ImgC2, ImgC3, controle1, controle2);
    RodaTela(window, tela);
}
