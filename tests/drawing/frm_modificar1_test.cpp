#include "drawing/frm_modificar1.h"

#include "drawing/lista_objetos.h"
#include "drawing/selecao_editor.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace qv {
namespace {

struct AmbienteMudo : AmbienteDesenho {
  bool Pergunta(const std::string&, const std::string&) override { return true; }
  void Mensagem(const std::string&, const std::string&, bool) override {}
  void MarcarRetas() override {}
  void MaxMin(int, int) override {}
  void ReiniciaEscala() override {}
  void AplicaZoom() override {}
  double PrecoTopo() override { return 0; }
  double PrecoBase() override { return 0; }
  void AbreEditor(JanelaDesenho&) override {}
  void EscondeGuias() override {}
  void Resumo() override {}
  void Ranking(int) override {}
  void CoresDeFundo() override {}
  void CoresFibo() override {}
};

// An editor session: the user picks lines of the list and clicks the
// buttons; every change is in the store at once.
TEST(FrmModificar1, SessaoDeEdicaoGuardaCadaMudanca) {
  teste::PastaTemporaria pasta;
  AmbienteMudo amb;
  FerramentaAtiva ferramentas;
  MarcasDesenho marcas;
  ListasObjetos objetos;
  EsvaziaListas(objetos);
  JanelaDesenho j{objetos, ferramentas, marcas, amb};
  j.simbolo = "VALE3";
  const ListasObjetos antes = objetos;
  AcrescentaObjeto(objetos, ListaObjeto::Retas, "00DIÁ.1@02/01/24-10|2@03/01/24_11*1#0");
  AcrescentaObjeto(objetos, ListaObjeto::Retas, "00DIÁ.1@02/01/24-12|2@03/01/24_13*1#0");
  AcrescentaObjeto(objetos, ListaObjeto::Fibo, "00DIÁ.1@02/01/24-20|5@08/01/24_30");
  AcrescentaObjeto(objetos, ListaObjeto::Texto, "00DIÁ.1@02/01/24|25|0|False|False|False|nota");
  ASSERT_TRUE(SalvaObjetos(j, antes));

  int repinturas = 0;
  frmModificar1 f(j, [&] { ++repinturas; });
  f.show();
  ASSERT_TRUE(f.ModLoad());
  ASSERT_EQ(f.lstMod->count(), 4);
  EXPECT_EQ(f.lstMod->item(0)->text(), "Fibo  0001");
  EXPECT_FALSE(f.cmdMais->isEnabled());  // a Fibonacci object has no thickness
  EXPECT_FALSE(f.cboCor->isEnabled());

  // Line 1: chosen, it shows orange on the chart (a repaint); one step
  // thicker, then red, which ends the orange.
  int vistas = repinturas;
  f.lstMod->setCurrentRow(1);
  ASSERT_EQ(f.lstMod->currentItem()->text(), "Linha 0001");
  EXPECT_EQ(repinturas, vistas + 1);
  EXPECT_TRUE(Destacado(j.janela, ListaObjeto::Retas, 1));
  EXPECT_FALSE(Destacado(j.janela, ListaObjeto::Retas, 2));
  f.cmdMais->click();
  EXPECT_TRUE(Destacado(j.janela, ListaObjeto::Retas, 1)) << "a thicker line is still the chosen one";
  f.cboCor->setCurrentText("Vermelho");
  emit f.cboCor->activated(f.cboCor->currentIndex());
  EXPECT_FALSE(Destacado(j.janela, ListaObjeto::Retas, 1)) << "after a colour pick it shows that colour";
  ListasObjetos guardadas = ArmazemObjetos::Le("VALE3");
  EXPECT_EQ(guardadas.retas[1], "00DIÁ.1@02/01/24-10|2@03/01/24_11*2#255");
  EXPECT_EQ(repinturas, vistas + 3);
  // The same colour again changes no record but repaints without the orange.
  vistas = repinturas;
  emit f.cboCor->activated(f.cboCor->currentIndex());
  EXPECT_EQ(repinturas, vistas + 1);
  // Another row is orange again until its own colour pick.
  f.lstMod->setCurrentRow(3);
  EXPECT_TRUE(Destacado(j.janela, ListaObjeto::Texto, 1));

  // A fan on the Fibonacci object adds three lines.
  f.lstMod->setCurrentRow(0);
  f.cmdFan->click();
  EXPECT_EQ(f.lstMod->count(), 7);
  EXPECT_EQ(ArmazemObjetos::Le("VALE3").retas.size(), 6u);

  // Deleting line 1: line 2 takes its index, the creation order follows.
  f.lstMod->setCurrentRow(1);
  f.cmdApagar->click();
  guardadas = ArmazemObjetos::Le("VALE3");
  EXPECT_EQ(guardadas.retas[1], "00DIÁ.1@02/01/24-12|2@03/01/24_13*1#0");
  EXPECT_EQ(f.lstMod->count(), 6);
  // Closing the editor ends the highlight.
  f.reject();
  EXPECT_FALSE(SelecaoDoEditor().aberto);
  EXPECT_FALSE(Destacado(j.janela, ListaObjeto::Retas, 1));
  ASSERT_TRUE(ApagaUltimo(objetos));  // the last fan ray, not another line
  EXPECT_EQ(objetos.retas.size(), 4u);
  EXPECT_EQ(objetos.retas[1], "00DIÁ.1@02/01/24-12|2@03/01/24_13*1#0");
}

}  // namespace
}  // namespace qv
