// The start's load counts in the recent-symbols table once the window has
// made its first frame, not before it (the write syncs the disk), and the
// count is never lost: a window closed first, a second load first, or a
// window the window system never exposes all leave the table as an at-once
// write would.
#include "chart/janela/frm_graphic1.h"

#include "partida_janela_teste.h"
#include "data/con_db.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Each row of tblSugest as "symbol|period|window|accesses|description".
std::vector<std::string> LinhasSugestao(ProgramaDoBanco& programa) {
  std::vector<std::string> linhas;
  if (!ConSup(programa)) return linhas;
  for (const Linha& l : ConexaoSup().Consulta("SELECT Papel, Tempo, Graf, Acessos, Descr FROM tblSugest ORDER BY Papel"))
    linhas.push_back(l.Texto("Papel") + "|" + l.Texto("Tempo") + "|" + l.Texto("Graf") + "|" + l.Texto("Acessos") + "|" +
                     l.Texto("Descr"));
  FechaSup();
  return linhas;
}

void EsperaLinhas(ProgramaDoBanco& programa, const std::vector<std::string>& esperadas) {
  QElapsedTimer t;
  t.start();
  while (LinhasSugestao(programa) != esperadas && t.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(SugestaoDaPartida, ContadaDepoisDoPrimeiroQuadroENuncaPerdida) {
  enum class Fim { Exposta, FechadaAntes, DuasCargas, NuncaExposta };
  for (Fim fim : {Fim::Exposta, Fim::FechadaAntes, Fim::DuasCargas, Fim::NuncaExposta}) {
    SCOPED_TRACE(static_cast<int>(fim));
    teste::PartidaDeJanela partida;
    teste::AmbienteCarga& amb = partida.amb;
    std::unique_ptr<frmGraphic1>& j = partida.janela;
    const std::string esperada = "IBOV|D|" + std::to_string(j->Estado().valores.janela) + "|" +
                                 (fim == Fim::DuasCargas ? "2" : "1") + "|" +
                                 DescricaoSugestao(j->Estado().valores.titulo).value_or("?");
    // Built and loaded, not yet on the screen: nothing written yet.
    EXPECT_TRUE(LinhasSugestao(amb.Programa()).empty());
    if (fim == Fim::DuasCargas) j->CarregaPapel();
    if (fim == Fim::NuncaExposta) j->setAttribute(Qt::WA_DontShowOnScreen);
    if (fim == Fim::FechadaAntes) {
      j->close();
      j.reset();
    } else {
      j->resize(1000, 600);
      j->show();
      EsperaLinhas(amb.Programa(), {esperada});
    }
    EXPECT_EQ(LinhasSugestao(amb.Programa()), std::vector<std::string>{esperada});
    // Nothing more is written when the window goes.
    j.reset();
    QApplication::processEvents();
    EXPECT_EQ(LinhasSugestao(amb.Programa()), std::vector<std::string>{esperada});
  }
}

}  // namespace
}  // namespace qv
