// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recados.h"

#include <SFML/System/Err.hpp>

#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>
#include <utility>

namespace Recados {

namespace {
// Where this thread's SFML messages go while a Retidos lives on it; none: said, as ever. A
// plain pointer: SFML may write after the thread's other objects are gone.
thread_local std::string* destinoDestaThread = nullptr;
// So long with no flush, it isn't SFML ending a message: it goes out as it stands.
constexpr std::size_t MensagemMaisLonga = 4096;

// sf::err()'s buffer from the first Desvia() to the program's end. Every write comes straight
// here, and goes to the writing thread's place, or, once SFML ends the message, out if the
// screen open now hasn't said it yet.
class Desvio final : public std::streambuf {
  public:
    Desvio() : propria(sf::err().rdbuf()), saida(propria) { sf::err().rdbuf(this); }
    // sf::err() was made before this (above), so it is still there.
    ~Desvio() override {
        {
            const std::lock_guard<std::mutex> travado(trava);
            for (auto& [fio, mensagem] : emCurso) {
                entrega(std::exchange(mensagem, std::string()));
            }
        }
        if (sf::err().rdbuf() == this) {
            sf::err().rdbuf(propria);
        }
    }
    Desvio(const Desvio&) = delete;
    Desvio& operator=(const Desvio&) = delete;

    void novaTela() {
        const std::lock_guard<std::mutex> travado(trava);
        ditos.clear();
        calado = false;
    }

    std::streambuf* trocaSaida(std::streambuf* nova) {
        const std::lock_guard<std::mutex> travado(trava);
        return std::exchange(saida, nova);
    }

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
        if (destinoDestaThread != nullptr) {
            destinoDestaThread->append(texto, static_cast<std::size_t>(n));
            return n;
        }
        const std::lock_guard<std::mutex> travado(trava);
        std::string& mensagem = emCurso[std::this_thread::get_id()];
        mensagem.append(texto, static_cast<std::size_t>(n));
        if (mensagem.size() >= MensagemMaisLonga) {
            entrega(std::exchange(mensagem, std::string()));
        }
        return n;
    }

    int sync() override {
        if (destinoDestaThread != nullptr) {
            return 0;
        }
        const std::lock_guard<std::mutex> travado(trava);
        std::string mensagem;
        const auto desta = emCurso.find(std::this_thread::get_id());
        if (desta != emCurso.end()) {
            mensagem = std::move(desta->second);
            emCurso.erase(desta);
        }
        return entrega(std::move(mensagem));
    }

  private:
    // With the lock held.
    int entrega(std::string mensagem) {
        const std::string dita = primeiraVez(std::move(mensagem));
        if (saida == nullptr) {
            return 0;
        }
        if (!dita.empty()) {
            saida->sputn(dita.data(), static_cast<std::streamsize>(dita.size()));
        }
        return saida->pubsync();
    }

    // The message to say: itself the first time, the line that the rest is left out once the
    // screen has said enough, else nothing. With the lock held.
    std::string primeiraVez(std::string mensagem) {
        if (mensagem.empty() || ditos.count(mensagem) > 0) {
            return {};
        }
        if (ditos.size() >= MensagensPorTela) {
            return std::exchange(calado, true)
                       ? std::string()
                       : "Quirindal: as outras mensagens do SFML nesta janela foram omitidas.\n";
        }
        ditos.insert(mensagem);
        return mensagem;
    }

    std::mutex trava;
    std::streambuf* const propria; // sf::err()'s own
    std::streambuf* saida;         // where what is said goes
    // Each thread's message on its way out, until SFML ends it with a flush.
    std::map<std::thread::id, std::string> emCurso;
    std::set<std::string> ditos; // by the screen open now
    bool calado = false;         // more than MensagensPorTela: said so once, the rest dropped
};

Desvio& ODesvio() {
    static Desvio desvio;
    return desvio;
}
} // namespace

void Desvia() { ODesvio(); }

void NovaTela() { ODesvio().novaTela(); }

std::streambuf* TrocaSaida(std::streambuf* saida) { return ODesvio().trocaSaida(saida); }

Retidos::Retidos(std::string& destino) : antes(destinoDestaThread) {
    destinoDestaThread = &destino;
}

Retidos::~Retidos() { destinoDestaThread = antes; }

} // namespace Recados
