// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opcoes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks how the command line becomes an answer: play or leave, an exit status, the text for each
// output and perhaps a scale. Each row of the table gives the arguments and the whole expected
// answer, which one parameterized test compares field by field. Separate tests cover the rounding
// of the scale, the version text, and the content and layout of the help.
struct Caso {
    const char* nome;
    std::vector<std::string> argumentos;
    Opcoes::Acao acao;
    int status;
    std::string saida;
    std::string erro; // empty: none; otherwise the first line, the hint follows
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Follows the error line in each refusal, so the table's rows give only the line that differs.
const std::string Dica = "Use \"quirindal --help\" para ver as opções.\n";

class LeOpcoes : public testing::TestWithParam<Caso> {};

// Both outputs are compared on success and on failure, so an error that also printed the help, or
// a help text with a stray error, would fail.
TEST_P(LeOpcoes, DaAcaoStatusESaidas) {
    const Caso& c = GetParam();
    const Opcoes::Resposta r = Opcoes::Le(c.argumentos);
    EXPECT_EQ(r.acao, c.acao);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.saida, c.saida);
    // An empty expected error means that nothing is written, not even the hint.
    EXPECT_EQ(r.erro, c.erro.empty() ? "" : c.erro + "\n" + Dica);
}

TEST(LeOpcoes, EscalaAoQuartoMaisProximo) {
    const struct {
        const char* valor;
        double escala;
    } casos[] = {{"1", 1.0},     {"2", 2.0},   {"1.5", 1.5}, {"1,25", 1.25}, {"1.1", 1.0},
                 {"1.13", 1.25}, {"3.9", 4.0}, {"4", 4.0},   {"4.0", 4.0}};
    for (const auto& c : casos) {
        const Opcoes::Resposta r = Opcoes::Le({"--escala", c.valor});
        // Ends the test if the scale is missing, since the next line dereferences it.
        ASSERT_TRUE(r.escala.has_value()) << c.valor;
        EXPECT_EQ(*r.escala, c.escala) << c.valor;
    }
    EXPECT_FALSE(Opcoes::Le({}).escala.has_value()) << "without the option the desktop decides";
}

using Opcoes::Acao;
// Refusals leave with status 2 and write only to the error text. The first bad argument is the one
// named, so x before --help is reported and no help is shown. Options match exactly, with their
// case, and anything that starts with a dash counts as an option, even a lone one. A scale outside
// 1 to 4 is refused, not brought into range, and a second argument after a complete option is one
// too many.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeOpcoes,
    testing::Values(
        Caso{"sem_argumentos", {}, Acao::Jogar, 0, "", ""},
        Caso{"help", {"--help"}, Acao::Sair, 0, Opcoes::Ajuda(), ""},
        Caso{"h", {"-h"}, Acao::Sair, 0, Opcoes::Ajuda(), ""},
        Caso{"version", {"--version"}, Acao::Sair, 0, Opcoes::Versao() + "\n", ""},
        Caso{"desconhecida",
             {"--jogar"},
             Acao::Sair,
             2,
             "",
             "quirindal: opção desconhecida \"--jogar\""},
        Caso{"curta_desconhecida",
             {"-v"},
             Acao::Sair,
             2,
             "",
             "quirindal: opção desconhecida \"-v\""},
        Caso{"help_com_valor",
             {"--help=tudo"},
             Acao::Sair,
             2,
             "",
             "quirindal: opção desconhecida \"--help=tudo\""},
        Caso{"so_traco", {"-"}, Acao::Sair, 2, "", "quirindal: opção desconhecida \"-\""},
        Caso{"fim_de_opcoes", {"--"}, Acao::Sair, 2, "", "quirindal: opção desconhecida \"--\""},
        Caso{"maiusculas",
             {"--HELP"},
             Acao::Sair,
             2,
             "",
             "quirindal: opção desconhecida \"--HELP\""},
        Caso{"argumento",
             {"baralho.txt"},
             Acao::Sair,
             2,
             "",
             "quirindal: argumento inesperado \"baralho.txt\""},
        Caso{"argumento_vazio", {""}, Acao::Sair, 2, "", "quirindal: argumento inesperado \"\""},
        Caso{"argumento_antes_de_help",
             {"x", "--help"},
             Acao::Sair,
             2,
             "",
             "quirindal: argumento inesperado \"x\""},
        Caso{"help_e_version",
             {"--help", "--version"},
             Acao::Sair,
             2,
             "",
             "quirindal: argumento a mais depois de --help: \"--version\""},
        Caso{"version_e_argumento",
             {"--version", "x"},
             Acao::Sair,
             2,
             "",
             "quirindal: argumento a mais depois de --version: \"x\""},
        Caso{"escala", {"--escala", "2"}, Acao::Jogar, 0, "", ""},
        Caso{"escala_junta", {"--escala=1,5"}, Acao::Jogar, 0, "", ""},
        Caso{"escala_sem_valor",
             {"--escala"},
             Acao::Sair,
             2,
             "",
             "quirindal: falta o valor de --escala: um número de 1 a 4, como 1.5 ou 2"},
        Caso{"escala_zero",
             {"--escala", "0"},
             Acao::Sair,
             2,
             "",
             "quirindal: escala inválida \"0\": use um número de 1 a 4, como 1.5 ou 2"},
        Caso{"escala_negativa",
             {"--escala", "-2"},
             Acao::Sair,
             2,
             "",
             "quirindal: escala inválida \"-2\": use um número de 1 a 4, como 1.5 ou 2"},
        Caso{"escala_acima",
             {"--escala=4.5"},
             Acao::Sair,
             2,
             "",
             "quirindal: escala inválida \"4.5\": use um número de 1 a 4, como 1.5 ou 2"},
        Caso{"escala_texto",
             {"--escala", "grande"},
             Acao::Sair,
             2,
             "",
             "quirindal: escala inválida \"grande\": use um número de 1 a 4, como 1.5 ou 2"},
        Caso{"escala_e_mais",
             {"--escala", "2", "--help"},
             Acao::Sair,
             2,
             "",
             "quirindal: argumento a mais depois de --escala 2: \"--help\""},
        Caso{"help_repetida",
             {"-h", "-h"},
             Acao::Sair,
             2,
             "",
             "quirindal: argumento a mais depois de -h: \"-h\""}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(Versao, TrazONomeEAVersaoDoProjeto) {
    // The version text has no line break of its own; the --version row above adds it for the
    // output.
    EXPECT_EQ(Opcoes::Versao(), std::string("Quirindal ") + QUIRINDAL_VERSAO_ESPERADA);
}

TEST(Ajuda, ComecaPeloUsoEExplicaOndeEstaoAsFigurasEFontes) {
    const std::string ajuda = Opcoes::Ajuda();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix
    // without going through the whole text.
    EXPECT_EQ(ajuda.rfind("Uso: quirindal [--escala F | -h | --help | --version]\n", 0), 0u);
    std::string corrido = ajuda; // the text's lines joined, so phrases may wrap anywhere
    // Each line break becomes one space, so a phrase is found across two lines only if the second
    // isn't indented.
    std::replace(corrido.begin(), corrido.end(), '\n', ' ');
    for (const char* trecho :
         {"--escala F", "-h, --help", "--version", "Imagens/", "Fontes/", "diretório de trabalho",
          "lançador", "man 6 quirindal", "Xft.dpi", "GDK_SCALE", "nunca abaixo de 1"}) {
        EXPECT_NE(corrido.find(trecho), std::string::npos) << trecho;
    }
    // Fits an 80-column terminal.
    std::size_t inicio = 0;
    // Takes the text line by line, from just after one break up to the next. Anything after the
    // last break would go unmeasured, which is why the test ends by requiring the text to finish
    // with one.
    for (std::size_t fim; (fim = ajuda.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        const std::string linha = ajuda.substr(inicio, fim - inicio);
        std::size_t colunas = 0;
        // Unsigned, so bytes of 0x80 and above keep their value when they become int for the mask.
        for (const unsigned char ch : linha) {
            // Bytes of the form 10xxxxxx continue a character and add 0, the others add 1. The two
            // bytes of ç, C3 and A7, thus count as one column.
            colunas += (ch & 0xC0) != 0x80; // count UTF-8 characters, not bytes
        }
        EXPECT_LE(colunas, 80u) << linha;
    }
    EXPECT_EQ(ajuda.back(), '\n');
}

} // namespace
