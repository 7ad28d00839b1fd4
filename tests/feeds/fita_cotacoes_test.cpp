#include "feeds/fita_cotacoes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

struct PastaFita {
  fs::path p = fs::temp_directory_path() / ("fita_" + std::to_string(::getpid()));
  PastaFita() { fs::create_directories(p); }
  ~PastaFita() { fs::remove_all(p); }
  void Escreve(const std::string& nome, const std::string& texto) const { std::ofstream(p / nome) << texto; }
};

TEST(FitaMembros, ListaPessoalIndiceEPadrao) {
  PastaFita pasta;
  pasta.Escreve("Minha.stdat", "petr4\r\nvale3");
  pasta.Escreve("borvel.ind", "[MAIN]\r\nINDICES=Ibovespa@Setor@\r\nSetor=ITSA4@BBDC4@\r\n");
  struct Caso {
    std::string lista, nome, membros;
  } casos[] = {
      {"Pessoal - Minha", "Pessoal - Minha", "PETR4@VALE3@"},
      {"Pessoal - Sumida", "Ibovespa", std::string(kMembrosFitaPadrao)},
      {"Pessoal - ../fora", "Ibovespa", std::string(kMembrosFitaPadrao)},
      {"Setor", "Setor", "ITSA4@BBDC4@"},
      {"Ibovespa", "Ibovespa", std::string(kMembrosFitaPadrao)},
  };
  for (const Caso& c : casos) {
    const ListaDaFita l = MembrosDaFita(c.lista, pasta.p.string());
    EXPECT_EQ(l.nome, c.nome) << c.lista;
    EXPECT_EQ(l.membros, c.membros) << c.lista;
  }
  int simbolos = 0;
  for (char ch : kMembrosFitaPadrao) simbolos += ch == '@';
  EXPECT_EQ(simbolos, 59);
}

TEST(FitaMembros, EnderecoDaPagina) {
  EXPECT_EQ(UrlTicker("http://h/c/", "Ibovespa", "X@", "123"), "http://h/c/ind/ticker.asp?Ind=Ibovespa&C=123");
  EXPECT_EQ(UrlTicker("http://h/c/", "Pessoal - Minha Lista", "PETR4@", "9"),
            "http://h/c/ind/ticker.asp?Ind=Pessoal%20-%20Minha%20Lista&At=PETR4@&C=9");
}

TEST(FitaResposta, DataNoInicio) {
  struct Caso {
    std::string r;
    bool ok;
    size_t erro;
  } casos[] = {{"15/07/13 10:30<br>", true, 0}, {"29/02/12", true, 0}, {"29/02/13", false, 0},
               {"15/13/13", false, 3},          {"15-07-13", false, 2}, {"15/07/1", false, 7},
               {"Erro 500", false, 0},           {"", false, 0}};
  for (const Caso& c : casos) {
    size_t erro = 99;
    EXPECT_EQ(ComecaComData(c.r, &erro), c.ok) << c.r;
    if (!c.ok) {
      EXPECT_EQ(erro, c.erro) << c.r;
    }
  }
  const LeituraFita l = MontaFitaDaResposta("Ibovespa", "<html>erro</html>", "PETR4@");
  EXPECT_FALSE(l.texto);
}

// The tape written out from the rules: title, then each member found with its
// value minus the marker, coloured by the marker, the title again after the
// tenth entry counted.
std::vector<PedacoFita> EsperadoFita(const std::string& titulo, const std::vector<std::string>& simbolos,
                                     const std::vector<std::pair<std::string, char>>& valores) {
  std::vector<PedacoFita> r{{titulo, kCorFitaBranca}};
  auto poe = [&](std::string t, uint32_t cor) {
    if (r.back().cor == cor) {
      r.back().texto += t;
    } else {
      r.push_back({t, cor});
    }
  };
  int conta = 0;
  for (size_t i = 0; i < simbolos.size(); ++i) {
    ++conta;
    if (valores[i].first.empty()) continue;
    const char m = valores[i].second;
    poe(simbolos[i] + "  " + valores[i].first + "%     ",
        m == 'm' ? kCorFitaVerde : m == '-' ? kCorFitaVermelha : kCorFitaBranca);
    if (conta == 10) {
      conta = 0;
      poe("     " + titulo, kCorFitaBranca);
    }
  }
  return r;
}

TEST(FitaResposta, ItensCoresETituloRepetido) {
  // Twelve members; the reply lacks the fifth one only in the second case,
  // so the title then does not come back after the tenth.
  std::vector<std::string> simbolos;
  for (int i = 1; i <= 12; ++i) simbolos.push_back("ATV" + std::to_string(i) + (i % 2 ? "3" : "4"));
  const char marcas[] = {'m', '-', 'i'};
  for (bool falta : {false, true}) {
    std::string membros, resposta = "15/07/13 10:31<br>";
    std::vector<std::pair<std::string, char>> valores;
    for (size_t i = 0; i < simbolos.size(); ++i) {
      membros += simbolos[i] + "@";
      const std::string valor = std::to_string(10 + i) + ",5 " + (i % 3 == 1 ? "-" : "") + "1,2";
      const char m = marcas[i % 3];
      if (falta && i == 4) {
        valores.push_back({"", ' '});
        continue;
      }
      resposta += simbolos[i] + "-" + valor + m + "<br>";
      valores.push_back({valor, m});
    }
    const LeituraFita l = MontaFitaDaResposta("Ibovespa", resposta, membros);
    ASSERT_TRUE(l.texto);
    EXPECT_EQ(l.texto->pedacos, EsperadoFita("IBOVESPA - Cotações de 15/07/13 10:31     ", simbolos, valores))
        << falta;
  }
}

TEST(FitaResposta, EntradaInteiraESufixo) {
  // "PETR4" must not be taken from "PETR43"; a member with "." is looked up
  // by the text before it.
  const std::string r = "01/02/13<br>PETR43-9,9m<br>PETR4-20,0-<br>VALE5-30i<br>";
  const TextoFita t = MontaFitaDoTexto("x", r, "PETR4@VALE5.SA@");
  EXPECT_EQ(t.Simples(), "X - Cotações de 01/02/13     PETR4  20,0%     VALE5  30%     ");
  EXPECT_EQ(t.pedacos[1], (PedacoFita{"PETR4  20,0%     ", kCorFitaVermelha}));
  // A reply cut in the middle of an entry: no loop, the value to its end.
  EXPECT_EQ(MontaFitaDoTexto("x", "01/02/13<br>PETR4-1,5", "PETR4@").Simples(),
            "X - Cotações de 01/02/13     PETR4  1,%     ");
}

TEST(FitaResposta, DataSalvaECsv) {
  EXPECT_EQ(DataDaRespostaSalva("15/07/13 10:31<br>PETR4-1m<br>"), "20130715");
  EXPECT_EQ(DataDaRespostaSalva(""), "20");
  EXPECT_LT(DataDaRespostaSalva(""), "20130101");
  EXPECT_EQ(RespostaComoCsv("15/07/13<br>PETR4-32,45 -1,2-<br>VALE3-10 2m<br>"),
            "15/07/13\r\n\r\nPETR4;32,45;-1,2%\r\nVALE3;10;2%\r\n");
}

TEST(FitaFechamentos, ItensDasBases) {
  // Closes in hundredths; the variation from the two shown closes.
  const std::vector<FechamentosFita> m = {
      {"IBOV", "20240105", {6123456, 6000000}},  {"PETR4", "20240105", {3245, 3200}},
      {"VALE3", "20240105", {7000, 7100}},       {"ITSA4", "20240105", {1000, 1000}},
      {"BBAS3", "20240104", {5000, 4000}},       {"SOLO3", "20240105", {900}},
      {"ZERO3", "20240105", {900, 0}},
  };
  const TextoFita t = MontaFitaDosFechamentos("Ibovespa", "20240105", m);
  auto item = [](const std::string& s, double a, double b) {
    const double fa = std::round(a) / 100, fb = b / 100;
    const double v = std::round(1000 * (fa - fb) / fb) / 10;
    char txt[64];
    std::snprintf(txt, sizeof txt, "%.2f  %.1f", fa, v);
    std::string r = s + "  " + txt + "%     ";
    for (char& c : r)
      if (c == '.') c = ',';
    return r;
  };
  EXPECT_EQ(t.Simples(), "IBOVESPA - Cotações de 05/01/2024     " + item("IBOV", 6123456, 6000000) +
                             item("PETR4", 3245, 3200) + item("VALE3", 7000, 7100) + item("ITSA4", 1000, 1000));
  // IBOV and PETR4 rose: one green run.
  ASSERT_EQ(t.pedacos.size(), 4u);
  EXPECT_EQ(t.pedacos[1].cor, kCorFitaVerde);
  EXPECT_EQ(t.pedacos[2].cor, kCorFitaVermelha);
  EXPECT_EQ(t.pedacos[3].cor, kCorFitaBranca);
  // Without an IBOV date only the title.
  EXPECT_EQ(MontaFitaDosFechamentos("Ibovespa", "", m).Simples(), "IBOVESPA - Cotações de      ");
}

TEST(FitaDuploClique, PalavraSobOPonteiro) {
  // A stretch after the tenth item, where the title comes again.
  const std::u32string t = U"ITSA4  9%          IBOVESPA - Cotações de 15/07/13     PETR4  32,45 -1,2%     VALE3  ";
  // Every character 10 wide.
  std::vector<int> larguras;
  for (size_t i = 1; i <= t.size(); ++i) larguras.push_back(static_cast<int>(10 * i));
  auto em = [&](std::u32string_view pedaco, size_t dentro) {
    return static_cast<int>(10 * (t.find(pedaco) + dentro) + 5);
  };
  struct Caso {
    std::u32string pedaco;
    std::optional<std::string> simbolo;
  } casos[] = {{U"IBOVESPA", std::string("IBOV")}, {U"PETR4", std::string("PETR4")}, {U"VALE3", std::string("VALE3")},
               {U"32,45", std::nullopt},            {U"15/07/13", std::nullopt},     {U"Cotações", std::nullopt},
               {U" de ", std::nullopt},             {U" - ", std::nullopt}};
  for (const Caso& c : casos) {
    EXPECT_EQ(SimboloDoDuploClique(t, larguras, em(c.pedaco, c.pedaco[0] == U' ' ? 1 : 2)), c.simbolo)
        << std::string(c.pedaco.begin(), c.pedaco.end());
  }
  EXPECT_FALSE(SimboloDoDuploClique(t, larguras, 100000));
  const std::u32string pessoal = U" PESSOAL - MINHA  ";
  EXPECT_FALSE(SimboloDoDuploClique(pessoal, std::vector<int>(larguras.begin(), larguras.begin() + pessoal.size()), 35));
  EXPECT_EQ(SimboloDoDuploClique(pessoal, std::vector<int>(larguras.begin(), larguras.begin() + pessoal.size()), 125),
            "MINHA");
}

}  // namespace
}  // namespace qv
