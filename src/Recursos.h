// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ArquivoDaFigura.h"
#include "Decodificacao.h"
#include "Fontes.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Pictures, as the screens ask for them. Every picture is read from disk once and then kept for
// the run (Acervo.h); a file that cannot be read is reported once by SFML on stderr and stays
// empty. While the menu runs, the pictures of every screen are read ahead on a thread of their
// own (Preparacao), so that no screen reads a file between the click that opens it and its
// first frame; their textures are made on the main thread, in the menu's idle passes.
//
// A picture lives in one of three ways, and each caller says which by what it asks for:
//  - kept for the run (Textura, Pixels, Fonte): what frames draw, each screen's pictures and the
//    window icon. Read once, so no frame and no opening reads a file, and drawn many times;
//  - checked at a screen's opening (TexturaConferida): the same kept picture, read again first
//    if its file changed on disk since. For the pages' and the gallery's backgrounds, which a
//    player may replace while the game runs and expects to see the next time the screen opens;
//  - the caller's own (CarregaFigura into its texture, or a copy of a kept one): the menu's
//    three card pictures, which the gallery replaces with the ones picked; they live as long
//    as their owner.
//
// Above scale 1 every picture is held at twice its 1x pixels, the run's density: read from its
// 2x version where there is one ("Carta1@2x.png" beside "Carta1.png"), else from the 1x file
// magnified smoothly. Screens draw pictures through Figura, which shows them at their 1x size
// whatever the density, and load them all here.
namespace Recursos {

// Texture pixels per 1x pixel at a scale: 2 above 1, else 1; the run's, at its scale now.
unsigned DensidadeDe(double escala);
unsigned Densidade();

// Reads the picture at `caminho` (its 1x name) into `textura` at the run's density. Smoothing
// is on when asked, and wherever the scale makes the picture's pixels and the screen's differ.
bool CarregaFigura(sf::Texture& textura, const std::string& caminho, bool suave);

// The picture at `caminho`, kept for the run, smoothing on. Every frame may ask for it.
const sf::Texture& Textura(const std::string& caminho);

// The caller's own copy of the kept picture at `caminho`, smoothed as CarregaFigura without
// `suave` smooths it: crisp wherever the scale and the picture's pixels agree.
sf::Texture CopiaNitida(const std::string& caminho);

// The same, for a screen opening: a picture whose file was changed since it was read (a
// player's own art dropped into Imagens/) is read again first, so it shows from this opening.
const sf::Texture& TexturaConferida(const std::string& caminho);

// The picture at `caminho` as pixels in memory, for what the window system takes as pixels
// rather than a texture (the window icon); kept for the run like the textures. Above scale 1
// its 2x version where there is one, else the 1x file as it is: desktops scale icons themselves.
const sf::Image& Pixels(const std::string& caminho);

// While one lives, the pictures named (1x names) are read ahead, in order, on a thread of
// its own: `jaAgora` at once, `depois` one at a time from the first GuardaUmaPreparada() on.
// Whatever the thread has not reached is read as before when a screen asks for it. Going out of
// scope stops the thread after the picture at hand and waits for it. One at a time; the menu
// keeps one while it runs.
class Preparacao {
  public:
    Preparacao(std::vector<std::string> jaAgora, std::vector<std::string> depois);
    ~Preparacao();
    Preparacao(const Preparacao&) = delete;
    Preparacao& operator=(const Preparacao&) = delete;
};

// A screen is about to open: those of its pictures (1x names) the thread has not started are
// read next, while its window opens.
void ProximaTela(const std::vector<std::string>& figuras);

// For a moment when the main thread is idle: makes the texture of one picture read ahead, and
// lets the thread go on with the next. False when none was waiting.
bool GuardaUmaPreparada();
// Nothing left to read ahead or to make a texture of (or nothing was ever read ahead).
bool PreparacaoTerminada();

// Drops every kept picture and its texture, stopping the thread first: each is read again when
// next asked for, as at the start of a run. For tests, with no sprite of them left.
void EsqueceFiguras();

// A sprite of a picture loaded here, at its 1x size: all of it, or the part `recorte` (in 1x
// pixels) of it. For the frame at hand: the texture is of the run's density now.
sf::Sprite Figura(const sf::Texture& textura);
sf::Sprite Figura(const sf::Texture& textura, const sf::IntRect& recorte);

// A picture a screen's scene keeps: at its 1x size, all of it or the part `recorte` (1x pixels),
// its top-left corner at a point of the screen. Each time it is drawn it is the kept picture at
// the run's density then, so a scene made once follows every change of scale. `Conferida`: its
// file is checked as the scene is made, as TexturaConferida does for a screen opening.
class FiguraDaCena : public sf::Drawable {
  public:
    enum class Arquivo { Guardado, Conferido };

    explicit FiguraDaCena(std::string caminho, Arquivo arquivo = Arquivo::Guardado);
    FiguraDaCena(std::string caminho, const sf::IntRect& recorte,
                 Arquivo arquivo = Arquivo::Guardado);

    void poeEm(sf::Vector2f ondeFica) { posicao = ondeFica; }

  private:
    void draw(sf::RenderTarget& alvo, sf::RenderStates estados) const override;

    std::string caminho;
    std::optional<sf::IntRect> recorte;
    sf::Vector2f posicao;
};

// Textures of the caller's own that hold copies of kept pictures (the menu's card kinds, which
// the gallery replaces): while one lives, each is copied again from its picture at the run's
// density whenever that changes (MudouDeDensidade), with the smoothing it was given.
class CopiasSeguidas {
  public:
    explicit CopiasSeguidas(std::initializer_list<sf::Texture*> texturas);
    ~CopiasSeguidas();
    CopiasSeguidas(const CopiasSeguidas&) = delete;
    CopiasSeguidas& operator=(const CopiasSeguidas&) = delete;

  private:
    std::vector<sf::Texture*> seguidas;
};
// `textura` becomes the caller's own copy of the kept picture at `caminho`, crisp as CopiaNitida
// makes it, and follows that picture where CopiasSeguidas holds it.
void Copia(sf::Texture& textura, const std::string& caminho);
// `textura`, which was just made a copy of the kept picture at `caminho` some other way, with
// smoothing on, follows that picture where CopiasSeguidas holds it.
void SegueCopia(sf::Texture& textura, const std::string& caminho);

// After the run's scale changed from one at density `antes`: where the density is another now,
// the copies followed are made again at it, pictures are read ahead again at it (`primeiro`'s,
// those of the screens open, first), and the pictures kept at the old one are let go.
void MudouDeDensidade(unsigned antes, const std::vector<std::string>& primeiro);

} // namespace Recursos
