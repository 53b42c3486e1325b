// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Preparo.h"

#include "Plataforma.h"

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <iterator>
#include <set>
#include <system_error>

namespace {
// Where this thread's SFML messages go while it keeps them; none: out, as ever.
thread_local std::string* recadosDestaThread = nullptr;
// This thread's message on its way out, until SFML ends it with a flush.
thread_local std::string mensagemEmCurso;
// So long with no flush, it isn't SFML ending a message: it goes out as it stands.
constexpr std::size_t MensagemMaisLonga = 4096;

// The messages the screen open now has said.
struct Ditos {
    std::mutex trava;
    std::set<std::string> mensagens;
    bool calado = false; // more than Preparo::MensagensPorTela: said so once, the rest dropped
};
Ditos& DitosNaTela() {
    static Ditos ditos;
    return ditos;
}

// The message to write out: itself the first time, the line that the rest is left out once the
// screen has said enough, else nothing.
std::string PrimeiraVez(std::string mensagem) {
    if (mensagem.empty()) {
        return {};
    }
    Ditos& ditos = DitosNaTela();
    const std::lock_guard<std::mutex> travado(ditos.trava);
    if (ditos.mensagens.count(mensagem) > 0) {
        return {};
    }
    if (ditos.mensagens.size() >= Preparo::MensagensPorTela) {
        return std::exchange(ditos.calado, true)
                   ? std::string()
                   : "Quirindal: as outras mensagens do SFML nesta janela foram omitidas.\n";
    }
    ditos.mensagens.insert(mensagem);
    return mensagem;
}
} // namespace

void RecadosDeNovaTela() {
    Ditos& ditos = DitosNaTela();
    const std::lock_guard<std::mutex> travado(ditos.trava);
    ditos.mensagens.clear();
    ditos.calado = false;
}

// sf::err()'s buffer while a Preparo lives. Every write comes straight here, and goes to the
// writing thread's place, or, once SFML ends the message, on to SFML's own buffer if the screen
// hasn't said it yet.
class Preparo::Desvio : public std::streambuf {
  public:
    explicit Desvio(std::streambuf* adiante) : adiante(adiante) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char letra = traits_type::to_char_type(c);
        xsputn(&letra, 1);
        return c;
    }

    std::streamsize xsputn(const char* texto, std::streamsize n) override {
        std::string* destino =
            recadosDestaThread != nullptr ? recadosDestaThread : &mensagemEmCurso;
        destino->append(texto, static_cast<std::size_t>(n));
        if (recadosDestaThread == nullptr && mensagemEmCurso.size() >= MensagemMaisLonga) {
            entrega();
        }
        return n;
    }

    int sync() override { return recadosDestaThread == nullptr ? entrega() : 0; }

  private:
    int entrega() {
        const std::string saida = PrimeiraVez(std::exchange(mensagemEmCurso, std::string()));
        if (adiante == nullptr) {
            return 0;
        }
        if (!saida.empty()) {
            adiante->sputn(saida.data(), static_cast<std::streamsize>(saida.size()));
        }
        return adiante->pubsync();
    }

    std::streambuf* const adiante;
};

GuardaRecados::GuardaRecados(std::string& destino) : antes(recadosDestaThread) {
    recadosDestaThread = &destino;
}

GuardaRecados::~GuardaRecados() { recadosDestaThread = antes; }

Preparo::Preparo(std::vector<std::string> jaAgora, std::vector<std::string> depois, Leitura leitura)
    : le(std::move(leitura)),
      fila(std::make_move_iterator(jaAgora.begin()), std::make_move_iterator(jaAgora.end())),
      resto(std::make_move_iterator(depois.begin()), std::make_move_iterator(depois.end())) {
    // Before the thread exists: from here on nobody else writes to sf::err() unseen.
    desvio = std::make_unique<Desvio>(sf::err().rdbuf());
    anterior = sf::err().rdbuf(desvio.get());
    try {
        fio = std::thread(&Preparo::trabalha, this);
    } catch (const std::system_error&) {
        terminou = true; // no thread: each picture is read when it is asked for
    }
}

Preparo::~Preparo() {
    para();
    if (fio.joinable()) {
        fio.join();
    }
    if (!prontas.empty()) {
        Plataforma::BaixaAviso(); // nobody will take them now
    }
    desvio->pubsync(); // what this thread left without a flush
    sf::err().rdbuf(anterior);
}

void Preparo::continua() {
    {
        const std::lock_guard<std::mutex> travado(trava);
        continuar = true;
    }
    mudou.notify_all();
}

void Preparo::para() {
    {
        const std::lock_guard<std::mutex> travado(trava);
        parar = true;
    }
    mudou.notify_all();
}

bool Preparo::acabou() const {
    const std::lock_guard<std::mutex> travado(trava);
    return terminou;
}

bool Preparo::vazio() const {
    const std::lock_guard<std::mutex> travado(trava);
    return terminou && prontas.empty();
}

void Preparo::trabalha() {
    for (;;) {
        std::string caminho;
        {
            std::unique_lock<std::mutex> travado(trava);
            mudou.wait(travado, [&] {
                return parar || !fila.empty() || resto.empty() || (continuar && prontas.empty());
            });
            if (parar || (fila.empty() && resto.empty())) {
                terminou = true;
                break;
            }
            std::deque<std::string>& de = fila.empty() ? resto : fila;
            caminho = std::move(de.front());
            de.pop_front();
            emCurso = caminho;
        }
        std::optional<Pronta> lida;
        try {
            Pronta pronta;
            {
                const GuardaRecados guarda(pronta.recados);
                pronta.figura = le(caminho);
            }
            lida = std::move(pronta);
        } catch (...) {
            // Out of memory, say: left to be read when a screen asks for it.
        }
        {
            const std::lock_guard<std::mutex> travado(trava);
            if (lida) {
                // The window loop, blocked, wakes to take it.
                if (prontas.empty()) {
                    Plataforma::LevantaAviso();
                }
                prontas.emplace_back(std::move(caminho), std::move(*lida));
            }
            emCurso.reset();
        }
        mudou.notify_all();
    }
    mudou.notify_all();
}

std::optional<Preparo::Pronta> Preparo::toma(const std::string& caminho) {
    std::unique_lock<std::mutex> travado(trava);
    for (;;) {
        const auto pronta = std::find_if(prontas.begin(), prontas.end(),
                                         [&](const auto& p) { return p.first == caminho; });
        if (pronta != prontas.end()) {
            Pronta tomada = std::move(pronta->second);
            prontas.erase(pronta);
            if (prontas.empty()) {
                Plataforma::BaixaAviso();
            }
            travado.unlock();
            mudou.notify_all(); // the thread may go on
            return tomada;
        }
        for (std::deque<std::string>* naoLidas : {&fila, &resto}) {
            const auto achada = std::find(naoLidas->begin(), naoLidas->end(), caminho);
            if (achada != naoLidas->end()) {
                // Not started: read here, at once, while the thread goes on with the others.
                naoLidas->erase(achada);
                travado.unlock();
                Pronta aqui;
                aqui.figura = le(caminho);
                return aqui;
            }
        }
        if (emCurso != caminho) {
            return std::nullopt;
        }
        mudou.wait(travado);
    }
}

std::optional<std::pair<std::string, Preparo::Pronta>> Preparo::tomaPronta() {
    std::optional<std::pair<std::string, Pronta>> primeira;
    {
        const std::lock_guard<std::mutex> travado(trava);
        if (prontas.empty()) {
            return std::nullopt;
        }
        primeira = std::move(prontas.front());
        prontas.pop_front();
        if (prontas.empty()) {
            Plataforma::BaixaAviso();
        }
    }
    mudou.notify_all(); // the thread may go on
    return primeira;
}
