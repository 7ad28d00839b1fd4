// The companion form over a panel that records what it is asked: a click on
// the painted ladder sends one order per click, the 1001st too; a stale
// book, an unknown lot and a row without a level send nothing and say why;
// a paint that asks for the router's command sends it at most once a second;
// the lot of a click is the program's, a paint with no lot has the service's
// lot page asked after it.
#include "trading/frm_book_aba.h"

#include "chart/janela/lotes_janela.h"
#include "common/servico_acoes.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"

#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_gravador.h"
#include "ordens/roteador.h"
#include "support/pasta_temporaria.h"
#include "trading/book/mensagem_livro.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class PainelGravado : public PainelLivro {
 public:
  CanvasGravador tela{240, 700};
  uint64_t tique = 1000;
  int mostrados = 0;
  std::vector<std::string> ordens, comandos, avisos;
  Canvas& Tela() override { return tela; }
  void Mostra() override { ++mostrados; }
  std::string Simbolo() const override { return "PETR4"; }
  bool Marca(const char* item, int indice) const override { return std::string(item) == "mnuLOi" && indice == 8; }
  void DefineMarca(const char*, int, bool) override {}
  std::string Corretoras() const override { return "2-Beta|3-Alfa|"; }
  DataHora Agora() const override { return {2026, 12, 27, 10, 6, static_cast<int>(tique / 1000 % 60)}; }
  uint64_t Tique() const override { return tique; }
  std::string DataUltimaBarra() const override { return "20261224"; }
  double UltimoFechamento() const override { return 32.45; }
  std::string EnviaOrdemClick(const PedidoOrdemClick& pedido, int janela) override {
    const auto o = MontaOrdemClick(pedido, "k", janela, 20261227, 100.0 + ordens.size(), std::nullopt);
    if (!o) return {};
    ordens.push_back(o->texto);
    cotacoes.push_back(pedido.cotacao);
    return o->Id();
  }
  void EnviaComando(const std::string& texto) override { comandos.push_back(texto); }
  std::vector<double> cotacoes;  // the order guard's reference of each order
  void RepintaGrafico() override {}
  void PoeSetaPressao(int estado) override { seta = estado; }
  int seta = -2;
  void Avisa(const std::string& texto) override { avisos.push_back(texto); }
  void MostraPrevia(bool, double, double, double, const std::string&, Cor) override {}
};

std::string Mensagem(int compras, int vendas) {
  MensagemLivro m;
  m.simbolo = "PETR4";
  m.resto = "PN";
  m.sequencia = 5;
  for (int i = 0; i < compras; ++i) m.entradas.push_back({'A', 3245 - 5 * i, 1, i, "100", "3"});
  for (int i = 0; i < vendas; ++i) m.entradas.push_back({'V', 3250 + 5 * i, 1, 50 + i, "200", "2"});
  m.negocios = {EscreveNegocioLivro(CarimboCompacto(27, 12, 26, 10, 5, 9), "300", 3245, "3", "2", 7)};
  return EscreveMensagemLivro(m);
}

double Meio(const LinhaPintada& l) { return (l.y1 + l.y2) / 2; }

TEST(FrmBookAba, UmaOrdemPorCliqueAteDepoisDaMilesima) {
  teste::PastaTemporaria pasta;
  GravaConfig("Quorvex", "Cad-Lote", "PETR4", "100");
  ServicoAcoes acoes;
  frmBookAba aba(acoes);
  PainelGravado p;
  std::string m = Mensagem(12, 12);
  aba.EmPe(p, m);
  ASSERT_EQ(p.mostrados, 1);
  // More waits at the best sell than at the best buy, but the last price
  // (32,45) is at the best buy: no pressure is shown.
  EXPECT_EQ(p.seta, 0);
  const LinhaPintada venda = aba.Boleta().linhas.back();  // a sell row: a sell limit on the left
  ASSERT_LT(venda.posicao, 10);
  for (int i = 0; i < 1001; ++i) aba.moClick(p, 3, Meio(venda));
  EXPECT_EQ(p.ordens.size(), 1001u);
  EXPECT_EQ(aba.IdsOrdensClick().size(), 1001u);
  EXPECT_TRUE(p.ordens.back().starts_with("VENDA ")) << p.ordens.back();
  EXPECT_NE(p.ordens.back().find("Qtde: 100\r\n"), std::string::npos);
  // Each order carries the ladder's last trade for the order guard.
  EXPECT_EQ(p.cotacoes.front(), 32.45);
  EXPECT_EQ(p.cotacoes.back(), 32.45);
  // The footer's band and the space between rows send nothing.
  aba.moClick(p, 3, 33.5 * aba.Boleta().h);
  EXPECT_EQ(p.ordens.size(), 1001u);
  EXPECT_TRUE(p.avisos.empty());
}

TEST(FrmBookAba, CliquesQueNaoEnviamDizemPorque) {
  teste::PastaTemporaria pasta;
  ServicoAcoes acoes;
  frmBookAba aba(acoes);
  PainelGravado p;
  std::string m = Mensagem(3, 3);
  aba.EmPe(p, m);
  const LinhaPintada meio = aba.Boleta().linhas.front();
  ASSERT_EQ(meio.posicao, 10);
  // The market cell's farthest level is empty.
  aba.moClick(p, 10, Meio(meio));
  // A row with a level, but no lot for the symbol.
  const LinhaPintada compra = aba.Boleta().linhas[1];
  aba.moClick(p, 3, Meio(compra));
  // A row the book leaves without a level.
  ASSERT_FALSE(aba.Boleta().vazias.empty());
  aba.moClick(p, 3, Meio(aba.Boleta().vazias.front()));
  GravaConfig("Quorvex", "Cad-Lote", "PETR4", "100");
  GravaConfig("DudodoDedor", "Lote-Graf-1", "PETR4", "");
  // The book has not changed for longer than the limit.
  p.tique += 6000;
  aba.moClick(p, 3, Meio(compra));
  EXPECT_TRUE(p.ordens.empty());
  ASSERT_EQ(p.avisos.size(), 4u);
  EXPECT_NE(p.avisos[0].find("Não há oferta"), std::string::npos);
  EXPECT_NE(p.avisos[1].find("lote de PETR4"), std::string::npos);
  EXPECT_NE(p.avisos[2].find("Não há oferta"), std::string::npos);
  EXPECT_NE(p.avisos[3].find("desatualizado"), std::string::npos);
  // A new message makes the book fresh again.
  std::string nova = Mensagem(3, 4);
  aba.EmPe(p, nova);
  aba.moClick(p, 3, Meio(aba.Boleta().linhas[1]));
  EXPECT_EQ(p.ordens.size(), 1u);
}

TEST(FrmBookAba, ComandoDoRoteadorNoMaximoUmaVezPorSegundo) {
  teste::PastaTemporaria pasta;
  // A sell order of the user's at a bid price asks for the command.
  GravaConfig("bclickgraf1_PETR4", "20261227", "V|3245", "100|1.20261227-1");
  ServicoAcoes acoes;
  frmBookAba aba(acoes);
  PainelGravado p;
  std::string m = Mensagem(3, 3);
  for (int i = 0; i < 5; ++i) {
    aba.EmPe(p, m);
    p.tique += 310;
  }
  EXPECT_EQ(p.comandos.size(), 2u);  // at 1000 and at 2240
  EXPECT_TRUE(p.comandos[0].starts_with("G ") && p.comandos[0].ends_with(" G"));
}


// The program's lots, as the click asks them.
class LotesContados : public LotesDaJanela {
 public:
  double LoteAtivo(int janela, const std::string& simbolo) const override {
    pedidos.push_back(std::to_string(janela) + " " + simbolo);
    return 300;
  }
  mutable std::vector<std::string> pedidos;
};

TEST(FrmBookAba, LoteDoCliqueVemDoPrograma) {
  teste::PastaTemporaria pasta;
  Registro r;
  LotesContados lotes;
  r.Adiciona<LotesDaJanela>(kLotesJanela, 0, lotes);
  ServicoAcoes acoes;
  frmBookAba aba(acoes, &r);
  PainelGravado p;
  GravaConfig("DudodoDedor", "Lote-Graf-1", "PETR4", "100");  // the footer has one: nothing asked after the paint
  std::string m = Mensagem(3, 3);
  aba.EmPe(p, m);
  aba.moClick(p, 3, Meio(aba.Boleta().linhas[1]));
  ASSERT_EQ(p.ordens.size(), 1u);
  EXPECT_NE(p.ordens[0].find("Qtde: 300\r\n"), std::string::npos) << p.ordens[0];
  EXPECT_EQ(lotes.pedidos, std::vector<std::string>{"1 PETR4"});
  EXPECT_EQ(acoes.Pendentes(), 0u);
}

// "Lote: 0" on the footer: the lot page asked after the paint, once at a
// time; a failed answer waits 30 s before the next; an answer is stored for
// the next paint.
TEST(FrmBookAba, PinturaSemLotePedeAPaginaDoServicoDepois) {
  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor.Base());
  teste::RespostaRoteiro falha;
  falha.status = 500;
  teste::RespostaRoteiro lote;
  lote.corpo = "PETR4#1000#100000#200";
  servidor.RespondeSequencia("/cadtickfatorlote/", {falha, lote});
  Registro r;
  LotesContados lotes;
  r.Adiciona<LotesDaJanela>(kLotesJanela, 0, lotes);
  ServicoAcoes acoes;
  frmBookAba aba(acoes, &r);
  PainelGravado p;
  const RelogioSistema relogio;
  std::string m = Mensagem(3, 3);
  aba.EmPe(p, m);
  aba.EmPe(p, m);  // one under way: not asked twice
  EXPECT_TRUE(acoes.ExecutaAteTerminar(relogio, 10000));
  EXPECT_EQ(servidor.ContaRequisicoes("/cadtickfatorlote/?P=PETR4"), 1u);
  p.tique += 1000;
  aba.EmPe(p, m);  // failed a second ago: not yet
  EXPECT_EQ(acoes.Pendentes(), 0u);
  p.tique += 30000;
  aba.EmPe(p, m);
  EXPECT_TRUE(acoes.ExecutaAteTerminar(relogio, 10000));
  EXPECT_EQ(servidor.ContaRequisicoes("/cadtickfatorlote/?P=PETR4"), 2u);
  EXPECT_EQ(LeConfig("DudodoDedor", "Lote-Graf-1", "PETR4"), "200");
  EXPECT_EQ(LeConfig("Quorvex", "Cad-Lote", "PETR4"), "200");
  p.tique += 60000;
  aba.EmPe(p, m);  // known now
  EXPECT_EQ(acoes.Pendentes(), 0u);
  EXPECT_TRUE(lotes.pedidos.empty());
}

}  // namespace
}  // namespace qv
