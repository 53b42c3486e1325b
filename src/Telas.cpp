// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Telas.h"

#include "Figuras.h"

#include <algorithm>

sf::IntRect Ficha::recorte() const {
    // Both SFML 2 and 3 accept a rectangle as two vectors, so this needs no helper in Sfml.
    return sf::IntRect({0, 0},
                       {static_cast<int>(tamanho.largura), static_cast<int>(tamanho.altura)});
}

namespace Telas {

const Ficha& Menu() {
    // Built on the first call and kept until the program ends, so references to it stay valid. No
    // button opens the menu, hence nullptr and 0.
    static const Ficha menu{"Menu de Opções",
                            {800, 600},
                            nullptr,
                            0.f,
                            {Figuras::FundoDoMenu, Figuras::Botao, Figuras::Criatura(1),
                             Figuras::Criatura(2), Figuras::Criatura(3)}};
    return menu;
}

const Ficha& Jogo() {
    static const Ficha jogo{
        "Quirindal!",
        {900, 550},
        "Jogar",
        385.f,
        {Figuras::FundoDoJogo, Figuras::Coringa, Figuras::Verso, Figuras::Botao}};
    return jogo;
}

const Ficha& Tutorial() {
    static const Ficha tutorial{"Tutorial",
                                {800, 600},
                                "Tutorial",
                                375.f,
                                {Figuras::FundoDoTutorial, Figuras::FiguraDoTutorial}};
    return tutorial;
}

const Ficha& Escolha() {
    // The lambda runs once, on the first call. The background goes in first because fundo()
    // returns the front; the creatures follow, from 1 to Figuras::Criaturas inclusive.
    static const Ficha escolha = [] {
        Ficha f{"Mudar Cartas", {754, 665}, "Mudar Cartas", 335.f, {Figuras::FundoDaEscolha}};
        for (int n = 1; n <= Figuras::Criaturas; ++n) {
            f.figuras.push_back(Figuras::Criatura(n));
        }
        f.figuras.push_back(Figuras::Verso);
        return f;
    }();
    return escolha;
}

const Ficha& Sobre() {
    static const Ficha sobre{
        "Sobre o Jogo", {600, 375}, "Sobre o jogo", 335.f, {Figuras::FundoDoSobre}};
    return sobre;
}

// The pointers are to the static records above, so they outlive the vector.
std::vector<const Ficha*> DoMenu() { return {&Jogo(), &Tutorial(), &Escolha(), &Sobre()}; }

Tamanho Maior() {
    // Width and height grow separately, so the result need not be one screen's size: from the
    // menu's 800 x 600, Jogo raises the width to 900 and Escolha the height to 665, giving 900 x
    // 665.
    Tamanho maior = Menu().tamanho;
    for (const Ficha* tela : DoMenu()) {
        maior.largura = std::max(maior.largura, tela->tamanho.largura);
        maior.altura = std::max(maior.altura, tela->tamanho.altura);
    }
    return maior;
}

} // namespace Telas
