// A robot's command label clicked as the engine offers it: "FORÇAR" on a
// resting sell moves it 15 points under the quote, and the go command
// follows after the router's pause; a label that offers nothing does
// nothing, not even a log.
#include <gtest/gtest.h>

#include <filesystem>

#include "janela_vx_teste.h"

namespace qv {
namespace {

using teste_vx::JanelaVX;
using teste_vx::RoteadorPresenteVX;

std::vector<std::string> LogsDoDia(const std::string& pasta) {
  std::vector<std::string> v;
  if (!std::filesystem::exists(pasta)) return v;
  for (const auto& f : std::filesystem::directory_iterator(pasta))
    if (f.path().filename().string().starts_with("Executado")) v.push_back(f.path().filename().string());
  return v;
}

TEST_F(JanelaVX, ForcarMoveAVendaEDepoisManda) {
  for (QTimer* t : janela_->findChildren<QTimer*>())
    if (t->interval() == 350) t->stop();
  RoteadorPresenteVX roteador;
  ASSERT_TRUE(roteador.Presente());
  Aperta("cmdNRobo");
  Configura(0, "VX 2", "WIN", "2", "0", "Nenhum", "705");
  GravaConfig("Quorvex", "SinalVX", "Msg", "Z26#T2@V@125400@20261215103000");
  GravaConfig("Quorvex", "SinalVX", "Seq", "1");
  GravaConfig("Quorvex", "Feeder", "WINZ26", "WINZ26-12540000-0-0-15/12/2026 10:31:07");
  janela_->TimerCot_Timer();
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  Aperta("cmdON");
  ASSERT_EQ(Rotulo("lblON"), "VX LIGADO");
  // With the robots on, "Abrir" says "Não" while pressed and opens nothing.
  auto* abrir = Controle<QPushButton>("lConfig0");
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const QPoint meio = abrir->rect().center();
    QMouseEvent e(tipo, QPointF(meio), QPointF(abrir->mapToGlobal(meio)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(abrir, &e);
    if (tipo == QEvent::MouseButtonPress) {
      EXPECT_EQ(abrir->text().toStdString(), "Não");
      EXPECT_TRUE(abrir->styleSheet().contains("255,0,0"));
    }
  }
  EXPECT_EQ(abrir->text().toStdString(), "Abrir");
  EXPECT_FALSE(Controle<QFrame>("fraConfig1")->isVisible());
  const std::string dia = pasta_.PastaPrograma() + "/Ordens/Robo/20261215";
  // Before the engine offers a command the label does nothing.
  Aperta("lCyborg0");
  EXPECT_TRUE(LogsDoDia(dia).empty());
  janela_->TimerCot_Timer();
  ASSERT_EQ(janela_->Estado().robos[0].lStatus, "Wait.V");
  // The router took the sell and rests it in the book, unfilled.
  GravaConfig("EnvioOrdemRbt", "0V#VX2N16A0G-", "0@15/12/2026", "OK");
  GravaConfig("RoboGrafico", "0V#VX2N16A0G--0@15/12/2026", "OK", "1001");
  GravaConfig("GetExecStatus", "1001", "Status", "1");
  janela_->TimerCot_Timer();
  ASSERT_EQ(janela_->Estado().robos[0].lStatus, "Book.V");
  ASSERT_EQ(Controle<QPushButton>("lCyborg0")->text().toStdString(), "FORÇAR");
  saidas_.enviados.clear();
  Aperta("lCyborg0");
  // 125 400 − 15 points, in hundredths; the status the router gave.
  ASSERT_EQ(saidas_.enviados.size(), 1u);
  const std::string& a = saidas_.enviados[0];
  EXPECT_TRUE(a.starts_with("A ")) << a;
  EXPECT_TRUE(a.ends_with(" A\r\nNro: 1001\r\nPreço: 12538500\r\nQtde: 2\r\nStatus: 1  ")) << a;
  EXPECT_EQ(Controle<QPushButton>("lCyborg0")->text().toStdString(), "...");
  ASSERT_TRUE(teste::AguardaEventos([&] { return saidas_.enviados.size() == 2; }));
  EXPECT_EQ(saidas_.enviados[1], "G " + a.substr(2, 32) + " G");
  const std::vector<std::string> logs = LogsDoDia(dia);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(logs[0].starts_with("Executado botão FORÇAR no Robô 0 - VX2N16A0G- - Varelux . 15-12-2026 10.31.07"));
}

}  // namespace
}  // namespace qv
