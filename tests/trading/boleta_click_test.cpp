// The click ladder: ten levels a side whatever the book holds, the prices of
// the rows as painted, a click anywhere on a painted row and its edges, the
// open click orders read back from the router's records, and the order text.
#include "trading/book/boleta_click.h"

#include "common/md5.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_qt.h"
#include "ordens/leitura_ordem_click.h"
#include "ordens/roteador.h"
#include "support/pasta_temporaria.h"
#include "trading/book/mensagem_livro.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace qv {
namespace {

MensagemLivro LivroBoleta(int compras, int vendas) {
  MensagemLivro m;
  m.simbolo = "PETR4";
  m.resto = "PN";
  m.sequencia = 9;
  for (int i = 0; i < compras; ++i) m.entradas.push_back({'A', 3245 - 5 * i, 1, i, "100", "3"});
  for (int i = 0; i < vendas; ++i) m.entradas.push_back({'V', 3250 + 5 * i, 1, 50 + i, "200", "2"});
  m.negocios = {EscreveNegocioLivro(CarimboCompacto(27, 12, 26, 10, 5, 9), "300", 3245, "3", "2", 7)};
  return m;
}

struct Boleta {
  CanvasGravador tela{240, 700};
  ContextoLivro c{tela};
  EstadoLivro e;
  EstadoBoleta b;
  DadosBoleta d{"20261227", 32.45, 100, ""};
  Boleta() {
    c.simbolo = "PETR4";
    c.agora = {2026, 12, 27, 10, 6, 0};
  }
  void Pinta(const MensagemLivro& m) { EmPe(c, e, b, d, EscreveMensagemLivro(m)); }
};

TEST(BoletaClick, DezNiveisPorLadoEPrecosDasLinhas) {
  teste::PastaTemporaria pasta;
  Boleta p;
  p.Pinta(LivroBoleta(35, 12));
  ASSERT_TRUE(p.c.mostra);
  EXPECT_EQ(p.b.linhas.size(), 21u);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_DOUBLE_EQ(p.b.PrecoLinha[10 + i], (3245 - 5 * (i - 1)) / 100.0) << i;
    EXPECT_DOUBLE_EQ(p.b.PrecoLinha[10 - i], (3250 + 5 * (i - 1)) / 100.0) << i;
  }
  EXPECT_DOUBLE_EQ(p.b.PrecoLinha[10], 32.45);
  // Fewer levels: the rows without one hold 0 and are not painted.
  Boleta q;
  q.Pinta(LivroBoleta(3, 0));
  EXPECT_EQ(q.b.linhas.size(), 4u);
  EXPECT_EQ(q.b.PrecoLinha[14], 0);
  EXPECT_EQ(q.b.PrecoLinha[0], 0);
}

TEST(BoletaClick, CliquesNasBordasENoMeioDeCadaLinha) {
  teste::PastaTemporaria pasta;
  Boleta p;
  p.Pinta(LivroBoleta(12, 12));
  for (const LinhaPintada& l : p.b.linhas) {
    for (double y : {l.y1, (l.y1 + l.y2) / 2, l.y2 - 1e-9}) {
      for (double x : {0.0, 5.99, 6.0, 8.99, 9.0, 11.99}) {
        const AlvoClick a = AlvoDoClique(p.b, x, y);
        EXPECT_EQ(a.posicao, l.posicao) << y;
        if (l.posicao == 10) {
          EXPECT_EQ(a.ordem, x >= 6) << x;
          if (x < 6) continue;
          // The market cells: a limit at the farthest level of the other side.
          EXPECT_EQ(a.lado, x >= 9 ? 0 : 1);
          EXPECT_DOUBLE_EQ(a.preco, p.b.PrecoLinha[x >= 9 ? 0 : 20]);
          EXPECT_EQ(a.stop, 0);
          continue;
        }
        const bool venda = l.posicao < 10, stop = x >= 9;
        EXPECT_TRUE(a.ordem);
        EXPECT_EQ(a.stop, stop ? 1 : 0);
        EXPECT_EQ(a.lado, venda != stop ? 1 : 0) << l.posicao << " " << x;
        EXPECT_DOUBLE_EQ(a.preco, p.b.PrecoLinha[l.posicao]);
      }
    }
  }
  // Between rows and outside the ladder nothing is under the pointer.
  EXPECT_EQ(AlvoDoClique(p.b, 3, 0.1).posicao, -1);
  EXPECT_EQ(AlvoDoClique(p.b, 3, 11.9).posicao, -1);
  // A market cell whose farthest level is empty sends nothing, and says why.
  Boleta q;
  q.Pinta(LivroBoleta(3, 3));
  const auto& meio = q.b.linhas.front();
  const AlvoClick a = AlvoDoClique(q.b, 10, (meio.y1 + meio.y2) / 2);
  EXPECT_FALSE(a.ordem);
  EXPECT_FALSE(a.motivo.empty());
}

// A row of the ladder that the book leaves without a level, on either side,
// sends nothing and says why; it previews nothing.
TEST(BoletaClick, LinhaSemNivelDizPorQueNaoEnvia) {
  teste::PastaTemporaria pasta;
  Boleta cheia;
  cheia.Pinta(LivroBoleta(12, 12));
  Boleta rala;
  rala.Pinta(LivroBoleta(3, 1));
  int vazias = 0;
  for (const LinhaPintada& l : cheia.b.linhas) {
    const bool pintada = std::any_of(rala.b.linhas.begin(), rala.b.linhas.end(),
                                     [&](const LinhaPintada& r) { return r.posicao == l.posicao; });
    for (double x : {0.0, 7.0, 10.0}) {
      const AlvoClick a = AlvoDoClique(rala.b, x, (l.y1 + l.y2) / 2);
      if (pintada) {
        EXPECT_EQ(a.posicao, l.posicao);
        continue;
      }
      EXPECT_FALSE(a.ordem) << l.posicao;
      EXPECT_EQ(a.posicao, -1) << l.posicao;
      EXPECT_TRUE(a.previa.empty());
      EXPECT_EQ(a.motivo, "Não há oferta nesse nível do livro: nenhuma ordem foi enviada.") << l.posicao;
    }
    vazias += !pintada;
  }
  EXPECT_EQ(vazias, 7 + 9);
  // Off the rows nothing is said.
  EXPECT_TRUE(AlvoDoClique(rala.b, 3, 0.1).motivo.empty());
}

TEST(BoletaClick, OrdensAbertasDosRegistrosDoRoteador) {
  teste::PastaTemporaria pasta;
  const std::string app = "bclickgraf1_PETR4";
  GravaConfig(app, "20261227", "C|2534", "100|1.20261227-100");
  GravaConfig(app, "20261227", "C|950", "200|1.20261227-200");
  GravaConfig(app, "20261227", "V|3300", "300|1.20261227-300");
  GravaConfig(app, "20261226", "V|3300", "1|ontem");
  GravaConfig("GetExecStatus", "1.20261227-100", "Status", "1");
  GravaConfig("GetExecStatus", "1.20261227-300", "Status", "5");
  EstadoBoleta b;
  EXPECT_TRUE(CarregaOrdens(b, "PETR4", 1, "20261227", 100));
  const std::vector<std::string> esperadas = {"V|33,00|300|1.20261227-300", "C|25,34|100|1.20261227-100",
                                              "C|9,50|200|1.20261227-200"};
  EXPECT_EQ(b.ColOrdens, esperadas);
  // The ended order is listed once more and its record goes; the one
  // without a status stays.
  EXPECT_TRUE(LeConfig(app, "20261227", "V|3300").empty());
  EXPECT_EQ(LeConfig(app, "20261227", "C|950"), "200|1.20261227-200");
  // Once a second; CarimboOrdens 0 forces it.
  EXPECT_FALSE(CarregaOrdens(b, "PETR4", 1, "20261227", 100.2));
  EXPECT_EQ(b.ColOrdens.size(), 3u);
  b.CarimboOrdens = 0;
  CarregaOrdens(b, "PETR4", 1, "20261227", 100.3);
  EXPECT_EQ(b.ColOrdens.size(), 2u);
}

TEST(BoletaClick, TextoDaOrdem) {
  Sessao s;
  s.Log_Codigo = "7";
  s.TokenSessao = "TK";
  teste::PastaTemporaria pasta;
  const std::string chave = ChaveRobo(s.Log_Codigo, s.TokenSessao);
  EXPECT_EQ(chave, CalculaMD5("7QVXRZTK"));
  // 10:05:09.990 is 3630999 centiseconds after midnight.
  const auto venda = MontaOrdemClick({" petr4 ", 100, 32.45, 1, 1}, chave, 1, 20261227, 36309.99, std::nullopt);
  ASSERT_TRUE(venda);
  const std::string id = venda->Id();
  EXPECT_EQ(id, "1.20261227-3630999");
  EXPECT_EQ(venda->texto, "VENDA " + chave + " PETR4\r\nPreço: 3245\r\nQtde: 100\r\nDisparo: 3245\r\nTipo: LOSS\r\nAuto: " +
                              id + "Nome: BClick-Graf-1");
  const auto compra = MontaOrdemClick({"PETR4", 100, 32.5, 0, 0}, chave, 2, 20261227, 36309.99, std::nullopt);
  ASSERT_TRUE(compra);
  EXPECT_EQ(compra->texto, "COMPRA " + chave + " PETR4\r\nPreço: 3250\r\nQtde: 100\r\nAuto: " + compra->Id() +
                               "Nome: BClick-Graf-2");
}

TEST(BoletaClick, OrdemLidaComoORoteadorLe) {
  teste::PastaTemporaria pasta;
  const std::string id = "3.20261227-3630999";
  for (int lado : {0, 1}) {
    for (int stop : {0, 1}) {
      const std::string texto =
          MontaOrdemClick({"petr4", 200, 17.25, static_cast<int16_t>(lado), static_cast<int16_t>(stop)}, "abc123", 3,
                          20261227, 36309.99, std::nullopt)
              ->texto;
      for (const std::string& recebido : {texto, texto + "@.;.;.;.;.;@"}) {
        const auto r = LeOrdemClick(recebido);
        ASSERT_TRUE(r.ordem) << recebido;
        EXPECT_EQ(r.ordem->lado, lado);
        EXPECT_EQ(r.ordem->stop, stop == 1);
        EXPECT_EQ(r.ordem->chave, "abc123");
        EXPECT_EQ(r.ordem->simbolo, "PETR4");
        EXPECT_EQ(r.ordem->preco, 1725);
        EXPECT_EQ(r.ordem->qtde, 200);
        EXPECT_EQ(r.ordem->id, id);
        EXPECT_EQ(r.ordem->janela, 3);
      }
    }
  }
  const std::string bom = MontaOrdemClick({"PETR4", 1, 1, 0, 0}, "k", 1, 20261227, 36309.99, std::nullopt)->texto;
  for (const std::string& ruim : {std::string("COMPRAR k PETR4"), bom.substr(0, bom.size() - 3),
                                  bom + "\r\nmais", std::string("VENDA k PETR4\r\nPreço: 1,5\r\nQtde: 1"), std::string()}) {
    const auto r = LeOrdemClick(ruim);
    EXPECT_FALSE(r.ordem) << ruim;
    EXPECT_LE(r.erro, ruim.size());
  }
}

TEST(BoletaClick, PinturaReal) {
  teste::PastaTemporaria pasta;
  for (const char* fundo : {"False", "True"}) {
    GravaConfig("Quorvex", "Pref", "CorFundoLO-1", fundo);
    QImage imagem(240, 700, QImage::Format_RGB32);
    CanvasQt tela(&imagem);
    ContextoLivro c{tela};
    c.simbolo = "PETR4";
    c.corretoras = "2-Beta|3-Alfa|";
    EstadoLivro e;
    EstadoBoleta b;
    EmPe(c, e, b, {"20261227", 32.45, 100, ""}, EscreveMensagemLivro(LivroBoleta(12, 12)));
    tela.DefineDispositivo(nullptr);
    EXPECT_TRUE(c.mostra);
    if (const char* pasta = std::getenv("QUORVEX_CAPTURA_LIVRO"))
      imagem.save(QString("%1/boleta_%2.png").arg(pasta, fundo));
  }
}

}  // namespace
}  // namespace qv
