// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FiguraLida.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Preparo;

// Pictures and fonts. Every picture is read from disk once and then kept for the whole run,
// in one cache; a file that cannot be read is reported once by SFML on stderr and stays empty.
// While the menu runs, the pictures of every screen are read ahead on a thread of their own
// (Preparacao), so that no screen reads a file between the click that opens it and its first
// frame; the textures are made here, on the main thread, from what that thread decoded. At 1x the
// other screens' pictures are read ahead as their files' contents only, and decoded on a thread
// while their screen's window opens (Abertura): until a screen is opened, its pictures hold a
// tenth of the memory.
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

// Texture pixels per 1x pixel in this run: 2 above scale 1, else 1.
unsigned Densidade();

// The longest side a picture may have once held at the run's density, so a 1x file doubled may
// have half of it. The largest any screen shows is 1800 device pixels wide (the table at
// density 2); four times that, to the next power of two, leaves a player's own art room to
// spare, and every OpenGL driver of the last decade takes textures this large. A picture whose
// file states more is refused before it is decoded, with a line on stderr, and shows nothing.
constexpr unsigned LadoMaximoDeFigura = 8192;

// The file's signature now, for a picture at `caminho` (its 1x name) at a density.
Assinatura AssinaturaDe(const std::string& caminho, unsigned densidade);

// Reads the picture at `caminho` (its 1x name) at a density: only files and memory, no
// OpenGL, so any thread may call it. SFML says on stderr why a file can't be read; a picture
// too large (LadoMaximoDeFigura) or short of memory is said so there too, and never throws.
FiguraLida Decodifica(const std::string& caminho, unsigned densidade);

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

const sf::Font& Fonte(const std::string& caminho);

// The picture at `caminho` as pixels in memory, for what the window system takes as pixels
// rather than a texture (the window icon); kept for the run like the textures. Above scale 1
// its 2x version where there is one, else the 1x file as it is: desktops scale icons themselves.
const sf::Image& Pixels(const std::string& caminho);

// While one lives, the pictures named (1x names) are decoded ahead, in order, on a thread of
// its own: `jaAgora` at once, `depois` from the first GuardaUmaPreparada() on (at 1x only their
// files' contents are read, for an Abertura to decode). Whatever the
// thread has not reached is read as before when a screen asks for it. Going out of scope stops
// the thread after the picture at hand and waits for it. One at a time; the menu keeps one
// while it runs.
class Preparacao {
  public:
    Preparacao(std::vector<std::string> jaAgora, std::vector<std::string> depois);
    ~Preparacao();
    Preparacao(const Preparacao&) = delete;
    Preparacao& operator=(const Preparacao&) = delete;

  private:
    std::unique_ptr<Preparo> preparo;
};

// While one lives, a screen is about to open: those of its pictures (1x names) that wait read
// ahead as their files' contents are decoded on a thread of its own, and the screen takes them
// as it is made. Made before the screen's window, which opens meanwhile; and by the menu for the
// button under the pointer, before the click. No loop is told of them. What no screen took waits
// as before once it goes.
class Abertura {
  public:
    explicit Abertura(const std::vector<std::string>& figuras);
    ~Abertura();
    Abertura(const Abertura&) = delete;
    Abertura& operator=(const Abertura&) = delete;

  private:
    std::shared_ptr<std::map<std::string, FiguraLida>> conteudos;
    std::unique_ptr<Preparo> preparo;
};

// For a moment when the main thread is idle: makes the texture of one picture the thread has
// finished, and keeps it (the OpenGL half of reading ahead), and lets the thread go on with
// the next. False when none was waiting.
bool GuardaUmaPreparada();
// Nothing left to read ahead or to make a texture of (or nothing was ever read ahead).
bool PreparacaoTerminada();

// Drops every kept picture and its texture: each is read again when next asked for, as at the
// start of a run. For tests, with no sprite of them left.
void EsqueceFiguras();

// A sprite of a picture loaded here, at its 1x size: all of it, or the part `recorte` (in 1x
// pixels) of it.
sf::Sprite Figura(const sf::Texture& textura);
sf::Sprite Figura(const sf::Texture& textura, const sf::IntRect& recorte);

// The 2x version of a picture ("Imagens/BG2.jpg": "Imagens/BG2@2x.jpg") where there is one
// for it: one whose 1x file was not changed well after it. A player who puts new art in
// Carta1.png must see it, not the game's own 2x creature.
std::optional<std::string> VersaoEmDobro(const std::string& caminho);

// The face of titles, row labels and the result.
const sf::Font& FonteTitulos();
// The face of captions and long texts.
const sf::Font& FonteTextos();

} // namespace Recursos
