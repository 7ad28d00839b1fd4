// The order-book panel's painter over recorded and real pictures: what a
// book and a trades-and-book message draw, the rows a side, the middle
// mark, the settings the next paint compares with, and that a message that
// does not read draws nothing and stores nothing.
#include "trading/book/desenha_livro.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_qt.h"
#include "support/pasta_temporaria.h"
#include "trading/book/mensagem_livro.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace qv {
namespace {

MensagemLivro Livro(int compras, int vendas, TipoMensagemLivro tipo = TipoMensagemLivro::Livro) {
  MensagemLivro m;
  m.tipo = tipo;
  m.simbolo = "PETR4";
  m.resto = "Petrobras PN";
  m.sequencia = 100;
  m.compra = 750;
  m.venda = 250;
  for (int i = 0; i < compras; ++i) m.entradas.push_back({'A', 3245 - 5 * (i / 2), 1, i, std::to_string(100 * (i + 1)), "3"});
  for (int i = 0; i < vendas; ++i) m.entradas.push_back({'V', 3250 + 5 * (i / 2), 1, 50 + i, std::to_string(200 + i), "2"});
  for (int i = 0; i < 12; ++i)
    m.negocios.push_back(EscreveNegocioLivro(CarimboCompacto(27, 12, 26, 10, 5, 59 - i), std::to_string(100 * (i + 1)),
                                             3245 + i, "3", "2", 500 - i));
  return m;
}

struct Pintura {
  CanvasGravador tela{300, 600};
  ContextoLivro c{tela};
  EstadoLivro e;
  Pintura() {
    c.simbolo = "PETR4";
    c.corretoras = "2-Beta|3-Alfa|";
    c.agora = {2026, 12, 27, 10, 6, 0};
    c.tique = 1000;
  }
  int Conta(std::string_view texto) const {
    const std::string procura = "Imprime(\"" + std::string(texto) + "\")";
    return static_cast<int>(std::count(tela.Chamadas().begin(), tela.Chamadas().end(), procura));
  }
};

TEST(DesenhaLivro, LinhasPorLadoEMarcas) {
  teste::PastaTemporaria pasta;
  struct Caso {
    TipoMensagemLivro tipo;
    int compras, vendas, linhas;
  } casos[] = {
      {TipoMensagemLivro::Livro, 35, 10, 28},
      {TipoMensagemLivro::NegociosLivro, 35, 10, 20},
      {TipoMensagemLivro::Livro, 0, 3, 3},
  };
  for (const auto& k : casos) {
    Pintura p;
    DesenhaLivro(p.c, p.e, EscreveMensagemLivro(Livro(k.compras, k.vendas, k.tipo)));
    EXPECT_TRUE(p.c.mostra);
    // Each painted row names its broker once, and so does each trade shown:
    // of the 12 trades, those whose line ends above the separator's
    // (12.2·h) by half a line at most, the first from 3·h: nine.
    const int negocios = k.tipo == TipoMensagemLivro::NegociosLivro ? 9 : 0;
    EXPECT_EQ(p.Conta("Alfa"), std::min(k.compras, k.linhas) + negocios) << k.linhas;
    // A message that is not "BOOK" lists its first 40 entries only.
    const int vendas = negocios ? std::min(k.vendas, std::max(0, 40 - k.compras)) : k.vendas;
    EXPECT_EQ(p.Conta("Beta"), std::min(vendas, k.linhas) + negocios) << k.linhas;
    EXPECT_EQ(p.e.livroCruzado, false);
    EXPECT_EQ(p.Conta("Compra"), 1);
    EXPECT_EQ(p.Conta("75,0 %"), 1);
    EXPECT_EQ(p.Conta("25,0 %"), 1);
    EXPECT_EQ(p.Conta("PETR4  Petrobras  PN"), 1);
    EXPECT_EQ(p.Conta("Últimos negócios de PETR4"), k.tipo == TipoMensagemLivro::NegociosLivro ? 1 : 0);
  }
}

TEST(DesenhaLivro, CruzadoSinaisEGravacoes) {
  teste::PastaTemporaria pasta;
  struct Caso {
    int compra, venda;
    const char* marca;
    bool cruzado;
  } casos[] = {{2345, 2345, "=", true}, {2350, 2345, "<>", true}, {2340, 2345, nullptr, false}};
  for (const auto& k : casos) {
    Pintura p;
    MensagemLivro m = Livro(0, 0);
    m.entradas = {{'A', k.compra, 1, 1, "100", "3"}, {'V', k.venda, 1, 2, "100", "2"}};
    DesenhaLivro(p.c, p.e, EscreveMensagemLivro(m));
    EXPECT_EQ(p.e.livroCruzado, k.cruzado);
    EXPECT_EQ(p.Conta("="), k.marca && std::string(k.marca) == "=" ? 1 : 0);
    EXPECT_EQ(p.Conta("<>"), k.marca && std::string(k.marca) == "<>" ? 1 : 0);
  }
  EXPECT_EQ(LeConfig(kAplicacao, "OrdensAntG1-1", "Ordens"), "-00002340C-(100)-00002345V-(100)");
  EXPECT_EQ(LeConfig(kAplicacao, "PrimoCG1-1", "PrimoC"), "00002340-0");
  EXPECT_EQ(LeConfig(kAplicacao, "PrimoVG1-1", "PrimoV"), "00002345-0");
  EXPECT_EQ(LeConfig(kAplicacao, "BOOKG1-1", "BOOK"), "PETR4");
}

TEST(DesenhaLivro, SemDadosOutrosSimbolosEMensagensRuins) {
  teste::PastaTemporaria pasta;
  {
    Pintura p;
    DesenhaLivro(p.c, p.e, "BOOK|PETR4 PN;;5;;##1##1");
    EXPECT_EQ(p.Conta("Sem Dados - PETR4"), 1);
    EXPECT_TRUE(p.c.mostra);
  }
  {
    Pintura p;
    p.c.simbolo = "IBOV";
    DesenhaLivro(p.c, p.e, EscreveMensagemLivro(Livro(2, 2)));
    EXPECT_TRUE(p.c.marcaIBOV);
    EXPECT_FALSE(p.c.mostra);
  }
  GravaConfig(kAplicacao, "OrdensAntG1-1", "Ordens", "guardada");
  for (const std::string ruim : {"BOOK|PETR4 sem separadores", "XYZ", "BOOK|PETR4 PN;;5;;##1##1$A-1-1-1-abc-2|"}) {
    Pintura p;
    DesenhaLivro(p.c, p.e, ruim);
    EXPECT_FALSE(p.c.mostra) << ruim;
    EXPECT_EQ(p.Conta("PETR4  PN"), 0) << ruim;
    EXPECT_EQ(LeConfig(kAplicacao, "OrdensAntG1-1", "Ordens"), "guardada") << ruim;
  }
}

// A picture of the panel on a real surface, light and dark, for a look:
// QUORVEX_CAPTURA_LIVRO=<folder> keeps them.
TEST(DesenhaLivro, PinturaReal) {
  teste::PastaTemporaria pasta;
  for (const char* fundo : {"False", "True"}) {
    GravaConfig(kAplicacao, kSecaoPref, "CorFundoLO-1", fundo);
    for (auto tipo : {TipoMensagemLivro::Livro, TipoMensagemLivro::NegociosLivro}) {
      QImage imagem(300, 640, QImage::Format_RGB32);
      imagem.fill(Qt::gray);
      CanvasQt tela(&imagem);
      ContextoLivro c{tela};
      c.simbolo = "PETR4";
      c.corretoras = "2-Beta|3-Alfa|";
      c.agora = {2026, 12, 27, 10, 6, 0};
      EstadoLivro e;
      DesenhaLivro(c, e, EscreveMensagemLivro(Livro(12, 12, tipo)));
      tela.DefineDispositivo(nullptr);
      EXPECT_TRUE(c.mostra);
      if (const char* pasta = std::getenv("QUORVEX_CAPTURA_LIVRO"))
        imagem.save(QString("%1/livro_%2_%3.png").arg(pasta, fundo).arg(static_cast<int>(tipo)));
    }
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The pressure marker's state from the quantities at the best prices,
// against the rules written out case by case.
TEST(PressaoLivro, EstadoEFiltro) {
  struct Caso {
    double b, s, pb, ps;
    int estado;
  } casos[] = {
      {500, 300, 0, 0, 1},   {300, 500, 0, 0, 2},   {200, 200, 100, 300, 1}, {200, 200, 300, 100, 2},
      {200, 200, 100, 150, 1}, {200, 200, 190, 150, 2}, {200, 200, 100, 100, 0}, {200, 200, 200, 200, 0},
  };
  for (const auto& c : casos) EXPECT_EQ(EstadoPressao(c.b, c.s, c.pb, c.ps), c.estado) << c.b << c.s << c.pb << c.ps;
  const double a2340 = 23.40, a2345 = 23.45;
  EXPECT_EQ(FiltraPressao(1, 2340, 2345, &a2340), 1);
  EXPECT_EQ(FiltraPressao(1, 2340, 2345, &a2345), 0);
  EXPECT_EQ(FiltraPressao(2, 2340, 2345, &a2340), 0);
  EXPECT_EQ(FiltraPressao(1, 2340, 0, &a2340), 0);
  EXPECT_EQ(FiltraPressao(1, 2340, 2345, nullptr), 0);
}

}  // namespace
}  // namespace qv
