// The tool's simulator mode: what it shows of a test section, how it finds
// the section through the day's entry, the abort button and its end.
#include "progress_tool/teste_tarimba_mlp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/canal_tarimba_mlp.h"
#include "platform/armazem_config.h"
#include "progress_tool/frm_tarimba_mlp.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

class ProcessoDoTesteMLP : public ProcessoTarimba {
 public:
  void Encerra() override { ++encerrado; }
  bool PaiVivo() override { return true; }
  int encerrado = 0;
};

TEST(TesteTarimbaMLP, VisorDasChaves) {
  // Full test in stage 3 (ij 9), 4 candidates into a first pass of 0 to 150
  // by 5 (32 candidates: to one step past the end): (2 + 4/32) / 7 done.
  ValoresTesteMLP v;
  v.Pontual = "N", v.ij = "9", v.ijT = "4", v.Valor = "15", v.Tipo = "Ajuste";
  v.EstepeINI = "0", v.Estepe = "5", v.EstepeMin = "5", v.EstepeMax = "150", v.TimerA = "0,25";
  VisorTesteMLP d = VisorDoTesteMLP(v, 3725);
  EXPECT_EQ(d.teste, "AutoTeste Gain/Loss/Aj");
  EXPECT_EQ(d.etapa, "Etapa 3 de 6: Ajuste");
  EXPECT_EQ(d.candidato, "Candidato nº 4");
  EXPECT_EQ(d.valor, "Ajuste = 15");
  EXPECT_EQ(d.faixa, "De 0 até 150, passo 5 (mínimo 5)");
  EXPECT_EQ(d.tempo, "Tempo decorrido: 01:02:05 (1ª simulação: 0,250 s)");
  EXPECT_DOUBLE_EQ(d.fracao, (2 + 4.0 / 32) / 7);
  EXPECT_FALSE(d.terminou);
  // A single gain test, 0 to 10 by 5 (4 candidates), 2 begun; then its end.
  v = {};
  v.Pontual = "S", v.ij = "1", v.ijT = "2", v.Tipo = "Gain", v.EstepeINI = "0", v.Estepe = "5", v.EstepeMax = "10";
  v.Valor = "28,8100000000017";
  d = VisorDoTesteMLP(v, 0);
  EXPECT_EQ(d.valor, "Gain = 28,81");
  EXPECT_EQ(d.teste, "Teste de Gain");
  EXPECT_EQ(d.etapa, "Teste pontual");
  EXPECT_DOUBLE_EQ(d.fracao, 0.5);
  v.ij = "99";
  EXPECT_TRUE(VisorDoTesteMLP(v, 0).terminou);
  EXPECT_EQ(VisorDoTesteMLP({}, 0).teste, "Aguardando o teste...");
}

TEST(TesteTarimbaMLP, SecaoPelaEntradaDoDia) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio(DataHora{2025, 1, 9, 23, 0, 0});
  SecaoTesteTarimbaMLPConfig secao(relogio);
  EXPECT_TRUE(secao.Le().Pontual.empty());
  EXPECT_FALSE(secao.PedeAborto());
  ASSERT_TRUE(GravaConfig(kAplicacaoTarimbaMLP, "ID", "202519", "3.202519"));
  ASSERT_TRUE(GravaConfig(kAplicacaoTarimbaMLP, "3.202519", "Pontual", "S"));
  ASSERT_TRUE(GravaConfig(kAplicacaoTarimbaMLP, "3.202519", "ijT", "7"));
  EXPECT_EQ(secao.Le().Pontual, "S");
  EXPECT_EQ(secao.Le().ijT, "7");
  EXPECT_TRUE(secao.PedeAborto());
  EXPECT_EQ(LeConfig(kAplicacaoTarimbaMLP, "3.202519", "Aborta"), "OK");
  // An entry that names no test section of ours is not followed.
  ASSERT_TRUE(GravaConfig(kAplicacaoTarimbaMLP, "ID", "202519", "ID"));
  EXPECT_TRUE(secao.Le().Pontual.empty());
}

class SecaoFalsaMLP : public SecaoTesteTarimbaMLP {
 public:
  ValoresTesteMLP Le() override { return v; }
  bool PedeAborto() override {
    ++abortos;
    return true;
  }
  ValoresTesteMLP v;
  int abortos = 0;
};

TEST(TesteTarimbaMLP, JanelaAbortaETermina) {
  SecaoFalsaMLP secao;
  secao.v.Pontual = "S", secao.v.Tipo = "Loss", secao.v.Valor = "105";
  ProcessoDoTesteMLP processo;
  RelogioFixo relogio;
  frmTarimbaMLP janela(secao, processo, relogio);
  janela.show();
  janela.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(janela.findChild<QLabel*>("lblValor")->text(), "Loss = 105");
  auto* aborta = janela.findChild<QPushButton*>("cmdAborta");
  aborta->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), aborta);
  teste::TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(secao.abortos, 1);
  EXPECT_EQ(processo.encerrado, 1);
  // The test's end closes it too.
  secao.v.ij = "99";
  janela.Timer1_Timer();
  EXPECT_EQ(processo.encerrado, 2);
}

}  // namespace
}  // namespace qv
