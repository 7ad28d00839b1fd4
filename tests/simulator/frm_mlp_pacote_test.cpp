// The simulator window's "APLICAR", "Corta Data" and package buttons driven
// as a user drives them: the button takes the focus and Space presses it,
// the boxes are typed in, rows ticked with Space; the scripted dialogs
// answer, and chart window 1's strategy, the tables and the written file
// are read back.
#include "simulator/frm_mlp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "common/arquivo_texto.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos_roteiro.h"
#include "servicos_falsos.h"
#include "support/graficos_falsos.h"
#include "support/janela_do_registro.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "entrega_mlp_teste.h"

namespace qv {
namespace {

using teste::DigitaNoFoco;
using teste::TeclaNoFoco;

using HistoricoVazio = teste::HistoricoVazioMLP;

// The three trades with the strategy's both sides in the summary.
UltimaEntregaMLP TresOperacoes() { return teste::TresOperacoesMLP("Vendidos: MACD(12,26,9)\r\n"); }

QTreeWidget* Tabela(QWidget& j, int t) { return teste::TabelaMLP(j, t); }

QStringList Celulas(QTreeWidget* lvw, const QString& texto) {
  for (int i = 0; i < lvw->topLevelItemCount(); ++i)
    if (lvw->topLevelItem(i)->text(0) == texto) {
      QStringList c;
      for (int k = 0; k < lvw->columnCount(); ++k) c << lvw->topLevelItem(i)->text(k);
      return c;
    }
  return {};
}

void Foca(QWidget* w) {
  ASSERT_TRUE(w);
  // Chart window 1 loads behind the simulator and may take the activation.
  w->window()->activateWindow();
  QApplication::processEvents();
  w->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w);
}

void Pressiona(QWidget& j, const char* botao) {
  Foca(j.findChild<QPushButton*>(QString::fromLatin1(botao)));
  TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
  QApplication::processEvents();
}

void Digita(QWidget& j, const char* caixa, const QString& texto) {
  Foca(j.findChild<QLineEdit*>(QString::fromLatin1(caixa)));
  TeclaNoFoco(Qt::Key_End);
  while (!QApplication::focusWidget()->property("text").toString().isEmpty()) TeclaNoFoco(Qt::Key_Backspace);
  DigitaNoFoco(texto);
}

void MarcaComEspaco(QTreeWidget* lvw, const QString& texto) {
  int alvo = -1;
  for (int i = 0; i < lvw->topLevelItemCount(); ++i)
    if (lvw->topLevelItem(i)->text(0) == texto) alvo = i;
  ASSERT_GE(alvo, 0) << texto.toStdString();
  Foca(lvw);
  TeclaNoFoco(Qt::Key_Home);
  for (int i = 0; i < alvo; ++i) TeclaNoFoco(Qt::Key_Down);
  TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
  QApplication::processEvents();
}

std::unique_ptr<FrmMLP> Abre(Dialogos& d, HistoricoIBOVMLP& h, GraficosDoProcesso& g, UltimaEntregaMLP& u) {
  auto j = std::make_unique<FrmMLP>(d, h, g);
  j->show();
  j->activateWindow();
  QApplication::processEvents();
  j->Carrega(u, nullptr, 1);
  // The first run waits for the window's activation, which chart window 1
  // may have taken while it loaded.
  j->activateWindow();
  QApplication::processEvents();
  return j;
}

// "APLICAR" on a real chart window 1: No changes nothing; Yes puts the gain
// (5) on as a price stop under the fixed rule, leaves the chart's loss as it
// was and puts the ticked Monday in front of the chart's weekday list; a
// stop that is no number is refused and changes nothing.
TEST(AplicaDoSimulador, StopsETiquesVaoParaAEstrategiaDoGrafico) {
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 400));
  teste::ServicosMinimos servicos{dialogos};
  GraficosDoProcesso& graficos = servicos.Completo().Servico<GraficosDoProcesso>();
  ComandosGrafico* grafico = graficos.Cria(1);
  ASSERT_TRUE(grafico);
  DefinicaoEstrategia antes = grafico->LeEstrategia();
  antes.booStopL = true;
  antes.Stop1 = 7;
  antes.opStop = 2;
  antes.filtros.SemanasFiltradas = "3-";
  grafico->DefineEstrategia(antes);
  antes = grafico->LeEstrategia();
  HistoricoVazio historico;
  UltimaEntregaMLP u = TresOperacoes();
  auto j = Abre(dialogos, historico, graficos, u);
  MarcaComEspaco(Tabela(*j, 4), "2");
  Digita(*j, "txtGain", "5");

  dialogos.RespondeMensagem(RespostaMsg::Nao);
  Pressiona(*j, "cmdAplicar");
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto,
            "Deseja aplicar o Stop Gain (5) e Loss (0) e os filtros de Semana, Dia, Hora, HoraMin e Minutos no "
            "Gráfico 1?");
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Pergunta");
  EXPECT_EQ(grafico->LeEstrategia(), antes);

  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*j, "cmdAplicar");
  ASSERT_EQ(dialogos.Mostrados().size(), 3u);
  EXPECT_EQ(dialogos.Mostrados()[2].titulo, "Informação");
  DefinicaoEstrategia esperado = antes;
  esperado.booStop = esperado.booStopPR = esperado.booStopG = true;
  esperado.opStop = 0;
  esperado.Stop0 = 5;
  esperado.filtros.SemanasFiltradas = "2-3-";
  EXPECT_EQ(grafico->LeEstrategia(), esperado);
  EXPECT_FALSE(grafico->LeEstrategia().RbtOK);

  Digita(*j, "txtLoss", "x");
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*j, "cmdAplicar");
  ASSERT_EQ(dialogos.Mostrados().size(), 5u);
  EXPECT_EQ(dialogos.Mostrados()[4].titulo, "Advertência");
  EXPECT_EQ(grafico->LeEstrategia(), esperado);
  EXPECT_FALSE(dialogos.HouveInesperado());
  j.reset();
  delete teste::JanelaDoRegistro(servicos, 1);
  SessaoAtual() = Sessao{};
}

// "Corta Data" proposes the last trade's entry; an 8-digit date leaves out
// that day's trades and later ones and the header says where it cut;
// Cancel removes the cut; a cut kept by the window applies to the next
// trade list it is shown for.
TEST(CorteDoSimulador, CortaRemoveEFicaParaAProximaLista) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  HistoricoVazio historico;
  teste::GraficosFalsos graficos;
  UltimaEntregaMLP u = TresOperacoes();
  auto j = Abre(dialogos, historico, graficos, u);
  const auto total = [&] { return Celulas(Tabela(*j, 1), "Total").mid(1, 2); };
  ASSERT_EQ(total(), (QStringList{"6,00", "3"}));

  dialogos.RespondeEntrada("20230103");
  Pressiona(*j, "cmdCortaData");
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].tipo, TipoDialogo::Entrada);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Corta Data");
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "202302010000");
  EXPECT_EQ(total(), (QStringList{"2,00", "1"}));
  EXPECT_TRUE(j->findChild<QLabel*>("lblMLP")->text().contains(" - CORTA 20230103.0103"));

  dialogos.RespondeEntrada(std::nullopt);
  Pressiona(*j, "cmdCortaData");
  EXPECT_EQ(total(), (QStringList{"6,00", "3"}));
  EXPECT_FALSE(j->findChild<QLabel*>("lblMLP")->text().contains("CORTA"));

  dialogos.RespondeEntrada("202301312359");
  Pressiona(*j, "cmdCortaData");
  j->close();
  UltimaEntregaMLP outra = TresOperacoes();
  outra.tabela.TabOperMLP[2][3] = "30";
  j->show();
  j->Carrega(outra, nullptr, 1);
  QApplication::processEvents();
  EXPECT_EQ(total(), (QStringList{"1,00", "2"}));
  EXPECT_FALSE(dialogos.HouveInesperado());
}

class PacoteDoSimulador : public testing::Test {
 protected:
  // The program's start makes the folder of the packages.
  void SetUp() override { std::filesystem::create_directories(pasta_.PastaPrograma() + "/Arquivos"); }
  std::string Arquivo(const std::string& nome) const { return pasta_.PastaPrograma() + "/Arquivos/" + nome; }
  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  HistoricoVazio historico_;
  teste::GraficosFalsos graficos_;
};

// Saved with a gain of 1 and February ticked, the package holds the layout
// the search saved and reads back; a window loaded from it shows the same
// boxes, ticks and tables.
TEST_F(PacoteDoSimulador, SalvoEAbertoDeNovoMostraOMesmo) {
  // The layout file as the layout save writes it, one byte per character.
  teste::GravaArquivo(pasta_.PastaPrograma() + "/MLP_1.zbl", "[Janela]\r\nTicker=PETR4 \xE7\xE3o\r\n");
  UltimaEntregaMLP u = TresOperacoes();
  auto j = Abre(dialogos_, historico_, graficos_, u);
  Digita(*j, "txtGain", "1");
  Pressiona(*j, "cmdMLP");
  MarcaComEspaco(Tabela(*j, 3), "02");
  const QStringList ano = Celulas(Tabela(*j, 1), "Total");
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeArquivo(Arquivo("petr4"));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*j, "cmdSalvar");
  ASSERT_EQ(dialogos_.Mostrados().size(), 3u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Pergunta");
  const DialogoMostrado& salva = dialogos_.Mostrados()[1];
  EXPECT_EQ(salva.filtro, "Gravação MLP (*.mlp)|*.mlp");
  EXPECT_EQ(salva.pasta, pasta_.PastaPrograma() + "/Arquivos");
  EXPECT_EQ(salva.nomeSugerido.rfind("MLP MACD(12,26,9) - Comprado - PETR4", 0), 0u) << salva.nomeSugerido;
  EXPECT_EQ(dialogos_.Mostrados()[2].texto, "MLP salvo com sucesso");
  EXPECT_EQ(dialogos_.Mostrados()[2].titulo, "Sucesso");
  const std::optional<std::string> bytes = LeArquivoBytes(Arquivo("petr4.mlp"));
  ASSERT_TRUE(bytes);
  // One byte per character: the layout's "ç" and the columns' "ñ".
  EXPECT_NE(bytes->find("Ticker=PETR4 \xE7\xE3o"), std::string::npos);
  EXPECT_NE(bytes->find("[DADOS.04]\xF1"), std::string::npos);
  const LeituraPacoteMLP l = LePacoteMLP(AnsiParaTexto(*bytes));
  ASSERT_TRUE(l.pacote) << l.tag;
  EXPECT_EQ(l.pacote->layout, "[Janela]\r\nTicker=PETR4 ção\r\n");
  EXPECT_EQ(l.pacote->filtros.rfind("1|0|0|0|0|0||||.02.|", 0), 0u) << l.pacote->filtros;
  EXPECT_EQ(l.pacote->hist, "0");

  UltimaEntregaMLP v;
  v.pacote = *l.pacote;
  v.lblFator = "Fator: 1";
  v.txtLote = "1";
  v.titulo = u.titulo;
  v.DataFinal = u.DataFinal;
  auto k = Abre(dialogos_, historico_, graficos_, v);
  EXPECT_EQ(k->findChild<QLineEdit*>("txtGain")->text(), "1");
  EXPECT_EQ(k->Tag(3), ".02.");
  EXPECT_EQ(Celulas(Tabela(*k, 1), "Total"), ano);
  EXPECT_EQ(Celulas(Tabela(*k, 3), "02"), Celulas(Tabela(*j, 3), "02"));
  // Saved again, it keeps its own layout, not the one a later search left.
  teste::GravaArquivo(pasta_.PastaPrograma() + "/MLP_1.zbl", "[Janela]\r\nTicker=VALE3\r\n");
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeArquivo(Arquivo("de_novo.mlp"));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*k, "cmdSalvar");
  const LeituraPacoteMLP outra = LePacoteMLP(LeTexto(Arquivo("de_novo.mlp")));
  ASSERT_TRUE(outra.pacote) << outra.tag;
  EXPECT_EQ(outra.pacote->layout, l.pacote->layout);
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// Cancel in the dialog, a folder that is not there and a label without
// the strategy's sides write nothing and say "O MLP não foi salvo"; a file
// chosen again is replaced whole.
TEST_F(PacoteDoSimulador, FalhasNaoGravamESobrescreveInteiro) {
  UltimaEntregaMLP u = TresOperacoes();
  auto j = Abre(dialogos_, historico_, graficos_, u);
  const std::string existente = Arquivo("velho.mlp");
  teste::GravaArquivo(existente, "velho");
  const auto naoSalvo = [&](const std::string& resposta) {
    dialogos_.Limpa();
    dialogos_.RespondeMensagem(RespostaMsg::Sim);
    dialogos_.RespondeArquivo(resposta);
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    Pressiona(*j, "cmdSalvar");
    ASSERT_EQ(dialogos_.Mostrados().size(), 3u);
    EXPECT_EQ(dialogos_.Mostrados()[2].texto, "O MLP não foi salvo");
    EXPECT_EQ(dialogos_.Mostrados()[2].titulo, "Advertência");
    EXPECT_EQ(dialogos_.Mostrados()[2].icone, IconeMsg::Exclamacao);
  };
  naoSalvo("");
  naoSalvo(pasta_.PastaPrograma() + "/nao_ha/x.mlp");
  EXPECT_FALSE(ExisteArquivo(pasta_.PastaPrograma() + "/nao_ha/x.mlp"));
  EXPECT_EQ(LeTexto(existente), "velho");

  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeArquivo(existente);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*j, "cmdSalvar");
  ASSERT_EQ(dialogos_.Mostrados().size(), 3u);
  EXPECT_EQ(dialogos_.Mostrados()[2].texto, "MLP salvo com sucesso");
  EXPECT_TRUE(LePacoteMLP(LeTexto(existente)).pacote);

  UltimaEntregaMLP semLados = TresOperacoes();
  semLados.tabela.LogOperacoes = "Aplic Inicial: R$ 10000 (Lote: 1) - Op. Comprado\r\nComprados: MACD(12,26,9)\r\n";
  auto k = Abre(dialogos_, historico_, graficos_, semLados);
  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*k, "cmdSalvar");
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u) << "no save dialog";
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "O MLP não foi salvo");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

}  // namespace
}  // namespace qv
