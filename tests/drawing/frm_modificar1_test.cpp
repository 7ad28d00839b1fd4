#include "drawing/frm_modificar1.h"

#include "drawing/editor_objetos.h"
#include "drawing/lista_objetos.h"
#include "drawing/repintura_editor.h"
#include "drawing/selecao_editor.h"
#include "platform/dialogos_roteiro.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <string>

namespace qv {
namespace {

struct AmbienteMudo : AmbienteDesenho {
  bool Pergunta(const std::string&, const std::string&, bool) override { return true; }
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
  void DesligaAutoAnalise() override {}
};

struct RepinturaContada : RepinturaEditor {
  void Repinta(int janela) override {
    ++vezes;
    ultimaJanela = janela;
  }
  int vezes = 0;
  int ultimaJanela = 0;
};

// A key where the window system sends it: the focused widget.
void Tecla(int tecla) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  teste::TeclaNoFoco(tecla);
}

const std::string kReta1 = "00DIÁ.1@02/01/24-10|2@03/01/24_11*1#0";
const std::string kReta2 = "00DIÁ.1@02/01/24-12|2@03/01/24_13*1#0";
const std::string kHorizontal = "00DIÁ.H0-25|H100_25*1#0";
const std::string kFibo = "00DIÁ.1@02/01/24-20|5@08/01/24_30";
const std::string kTexto = "00DIÁ.1@02/01/24|25|0|False|False|False|nota";

// An editor session: the user picks lines of the list and clicks the
// buttons; every change is in the store at once.
TEST(FrmModificar1, SessaoDeEdicaoGuardaCadaMudanca) {
  DialogosRoteiro roteiro;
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

  RepinturaContada repintura;
  int& repinturas = repintura.vezes;
  frmModificar1 f(j, repintura, roteiro);
  f.show();
  ASSERT_TRUE(f.ModLoad());
  ASSERT_EQ(f.lstMod->count(), 4);
  EXPECT_EQ(f.lstMod->item(0)->text(), "Fibo  0001");
  EXPECT_FALSE(f.Mais->isEnabled());  // a Fibonacci object has no thickness
  EXPECT_FALSE(f.cboCor->isEnabled());

  // Line 1: chosen, it shows orange on the chart (a repaint); one step
  // thicker, then red, which ends the orange.
  int vistas = repinturas;
  f.lstMod->setCurrentRow(1);
  ASSERT_EQ(f.lstMod->currentItem()->text(), "Linha 0001");
  EXPECT_EQ(repinturas, vistas + 1);
  EXPECT_TRUE(Destacado(j.janela, ListaObjeto::Retas, 1));
  EXPECT_FALSE(Destacado(j.janela, ListaObjeto::Retas, 2));
  f.Mais->click();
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

  // A fan on the Fibonacci object adds three lines and closes the editor;
  // opened again, it lists them.
  f.lstMod->setCurrentRow(0);
  f.cmdParalela->click();
  EXPECT_FALSE(f.isVisible());
  f.show();
  ASSERT_TRUE(f.ModLoad());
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

// A chart window's lists for VALE3, stored, with the editor over them.
class JanelaModificar : public testing::Test {
 protected:
  void SetUp() override {
    EsvaziaListas(objetos_);
    j_.simbolo = "VALE3";
    j_.janela = 3;
    const ListasObjetos antes = objetos_;
    AcrescentaObjeto(objetos_, ListaObjeto::Retas, kReta1);
    AcrescentaObjeto(objetos_, ListaObjeto::Retas, kReta2);
    AcrescentaObjeto(objetos_, ListaObjeto::Retas, kHorizontal);
    AcrescentaObjeto(objetos_, ListaObjeto::Fibo, kFibo);
    AcrescentaObjeto(objetos_, ListaObjeto::Texto, kTexto);
    ASSERT_TRUE(SalvaObjetos(j_, antes));
  }

  // The editor shown, filled, active, the focus in its list on `linha`.
  void Abre(int linha) {
    f_.show();
    f_.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(f_.ModLoad());
    f_.lstMod->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f_.lstMod);
    for (int i = 0; i < linha; ++i) Tecla(Qt::Key_Down);
    ASSERT_EQ(f_.lstMod->currentRow(), linha);
  }

  // Tab from the list to the control `vezes` stops further.
  void TabAte(QWidget* alvo) {
    for (int i = 0; i < 8 && QApplication::focusWidget() != alvo; ++i) Tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), alvo);
  }

  static std::string Guardada(ListaObjeto lista, int indice) {
    return ListaDe(ArmazemObjetos::Le("VALE3"), lista).at(static_cast<size_t>(indice));
  }

  teste::PastaTemporaria pasta_;
  DialogosRoteiro roteiro_;
  AmbienteMudo amb_;
  FerramentaAtiva ferramentas_;
  MarcasDesenho marcas_;
  ListasObjetos objetos_;
  JanelaDesenho j_{objetos_, ferramentas_, marcas_, amb_};
  RepinturaContada repintura_;
  frmModificar1 f_{j_, repintura_, roteiro_};
};

// The list names every object, sorted as the list box sorts; the controls
// follow the chosen kind.
TEST_F(JanelaModificar, ControlesSeguemOTipoEscolhido) {
  Abre(0);
  ASSERT_EQ(f_.lstMod->count(), 5);
  const char* esperadas[] = {"Fibo  0001", "Linha 0001", "Linha 0002", "Linha 0003", "Texto 0001"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f_.lstMod->item(i)->text().toStdString(), esperadas[i]);
  struct Caso {
    int linha;
    bool espessura, cor;
    const char* botao;
  };
  for (const Caso& c : {Caso{0, false, false, "&Montar Fibonacci Fan"}, Caso{1, true, true, "&Traçar Paralela"},
                        Caso{4, false, true, "&Alterar Texto"}}) {
    f_.lstMod->setCurrentRow(c.linha);
    EXPECT_EQ(f_.Mais->isEnabled(), c.espessura) << c.linha;
    EXPECT_EQ(f_.Menos->isEnabled(), c.espessura) << c.linha;
    EXPECT_EQ(f_.cboCor->isEnabled(), c.cor) << c.linha;
    EXPECT_TRUE(f_.cmdParalela->isEnabled());
    EXPECT_EQ(f_.cmdParalela->text().toStdString(), c.botao) << c.linha;
  }
  EXPECT_EQ(f_.cmdMover->text(), "&Mover");
  EXPECT_EQ(f_.cmdApagar->text(), "&Apagar");
  EXPECT_EQ(f_.windowTitle(), "Modificar");
}

// Thickness and colour typed on the keyboard reach the stored record at
// once, within 1 to 3; the chart window edited is the one repainted.
TEST_F(JanelaModificar, EspessuraECorPeloTecladoVaoAoArmazem) {
  Abre(1);  // Linha 0001
  EXPECT_TRUE(Destacado(3, ListaObjeto::Retas, 1));
  TabAte(f_.Mais);
  Tecla(Qt::Key_Space);
  EXPECT_EQ(Guardada(ListaObjeto::Retas, 1), "00DIÁ.1@02/01/24-10|2@03/01/24_11*2#0");
  EXPECT_EQ(repintura_.ultimaJanela, 3);
  Tecla(Qt::Key_Space);
  Tecla(Qt::Key_Space);  // already at the thickest: nothing changes, no repaint
  const int vistas = repintura_.vezes;
  Tecla(Qt::Key_Space);
  EXPECT_EQ(repintura_.vezes, vistas);
  EXPECT_EQ(Guardada(ListaObjeto::Retas, 1), "00DIÁ.1@02/01/24-10|2@03/01/24_11*3#0");
  TabAte(f_.Menos);
  for (int i = 0; i < 4; ++i) Tecla(Qt::Key_Space);
  EXPECT_EQ(Guardada(ListaObjeto::Retas, 1), "00DIÁ.1@02/01/24-10|2@03/01/24_11*1#0");

  // The first colour of the palette, yellow, by the arrow key.
  TabAte(f_.cboCor);
  EXPECT_EQ(f_.cboCor->currentIndex(), -1) << "no colour picked yet for this object";
  Tecla(Qt::Key_Down);
  EXPECT_EQ(f_.cboCor->currentText(), "Amarelo");
  EXPECT_EQ(Guardada(ListaObjeto::Retas, 1), "00DIÁ.1@02/01/24-10|2@03/01/24_11*1#65535");
  EXPECT_FALSE(Destacado(3, ListaObjeto::Retas, 1)) << "after a colour pick it shows that colour";
  EXPECT_EQ(Guardada(ListaObjeto::Retas, 2), kReta2) << "the other line keeps its own";
  // Another object: the colour box shows no pick of its own.
  f_.lstMod->setCurrentRow(4);
  EXPECT_EQ(f_.cboCor->currentIndex(), -1);
  EXPECT_TRUE(Destacado(3, ListaObjeto::Texto, 1));
}

// A new wording typed for a text: the store's separator never reaches the
// record, "|" "@" and line breaks do and read back as typed; an empty or
// cancelled answer, or one of separators only, keeps the text.
TEST_F(JanelaModificar, NovoTextoNuncaCorrompeOArmazem) {
  Abre(4);  // Texto 0001
  TabAte(f_.cmdParalela);
  ASSERT_EQ(f_.cmdParalela->text(), "&Alterar Texto");
  const std::string longo(100000, 'x');
  struct Caso {
    std::optional<std::string> digitado;
    std::string guardado;
  };
  const Caso casos[] = {
      {"a|b@c-d_e*f#g\xE2\x80\xA1h\r\nfim", "a|b@c-d_e*f#gh\r\nfim"},
      {std::string(""), "a|b@c-d_e*f#gh\r\nfim"},
      {std::nullopt, "a|b@c-d_e*f#gh\r\nfim"},
      {"\xE2\x80\xA1\xE2\x80\xA1", "a|b@c-d_e*f#gh\r\nfim"},
      {longo, longo},
  };
  for (const Caso& c : casos) {
    roteiro_.RespondeEntrada(c.digitado);
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(f_.isVisible()) << "the editor stays open after a new wording";
    const ListasObjetos l = ArmazemObjetos::Le("VALE3");
    ASSERT_EQ(l.texto.size(), objetos_.texto.size());
    const LeituraRegistro r = LeRegistro(l.texto[1], ListaObjeto::Texto);
    ASSERT_TRUE(r.registro) << r.erro;
    EXPECT_EQ(r.registro->texto, c.guardado);
    EXPECT_EQ(r.registro->a.preco, 25);
    EXPECT_EQ(Guardada(ListaObjeto::Retas, 1), kReta1) << "the other lists untouched";
  }
  EXPECT_EQ(roteiro_.Mostrados().at(0).titulo, "Alterar texto");
  EXPECT_EQ(roteiro_.Mostrados().at(0).texto, "Alterar texto:");
  EXPECT_EQ(roteiro_.Mostrados().at(0).padrao, "nota");
  EXPECT_FALSE(roteiro_.HouveInesperado());
}

// "&Traçar Paralela" hands the line to the pointer with the magnet off
// (remembered to come back), and closes the editor.
TEST_F(JanelaModificar, ParalelaEntregaALinhaAoPonteiro) {
  ferramentas_.linhasMagneticas = true;
  Abre(2);  // Linha 0002
  TabAte(f_.cmdParalela);
  Tecla(Qt::Key_Space);
  EXPECT_FALSE(f_.isVisible());
  EXPECT_EQ(f_.result(), QDialog::Accepted);
  EXPECT_TRUE(ferramentas_.Paralela);
  EXPECT_EQ(ferramentas_.ParalelaN, 2);
  EXPECT_TRUE(ferramentas_.ParalB);
  EXPECT_FALSE(ferramentas_.linhasMagneticas);
}

// "&Mover" grabs the object's handle laid out by the last paint; an object
// whose handle is not there (a horizontal line's sits on the price axis)
// gets the warning and the editor stays.
TEST_F(JanelaModificar, MoverPegaAAlcaDoObjeto) {
  ferramentas_.alcas = {{"Hori0003", 1, 1, 0}, {"LinhB0001", 2, 2, 0}, {"LinhA0001", 3, 3, 0}};
  Abre(3);  // Linha 0003, the horizontal line
  TabAte(f_.cmdMover);
  Tecla(Qt::Key_Space);
  ASSERT_EQ(roteiro_.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro_.Mostrados()[0].texto, "Não é possível mover este objeto por aqui.");
  EXPECT_EQ(roteiro_.Mostrados()[0].titulo, "Advertência");
  EXPECT_TRUE(f_.isVisible());
  EXPECT_TRUE(ferramentas_.Reto.empty());

  f_.lstMod->setCurrentRow(1);  // Linha 0001
  f_.cmdMover->setFocus();
  Tecla(Qt::Key_Space);
  EXPECT_FALSE(f_.isVisible());
  EXPECT_EQ(ferramentas_.Reto, "LinhA0001");
  EXPECT_TRUE(ferramentas_.moverObjetosInteiros);
}

// Deleting every object one by one: the store follows each delete, and the
// last one closes the editor with its warning.
TEST_F(JanelaModificar, ApagarTudoFechaComAviso) {
  Abre(0);
  TabAte(f_.cmdApagar);
  for (int i = 0; i < 5; ++i) Tecla(Qt::Key_Space);
  QApplication::processEvents();
  const ListasObjetos l = ArmazemObjetos::Le("VALE3");
  EXPECT_EQ(ModLoad(l).size(), 0u);
  EXPECT_FALSE(f_.isVisible());
  ASSERT_EQ(roteiro_.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro_.Mostrados()[0].texto, "Sem objetos para modificar.");
  EXPECT_FALSE(SelecaoDoEditor().aberto);
}

// The fan on a Fibonacci object adds its three rays and closes the editor.
TEST_F(JanelaModificar, FanFechaOEditor) {
  Abre(0);
  f_.cmdParalela->click();
  EXPECT_EQ(ArmazemObjetos::Le("VALE3").retas.size(), objetos_.retas.size());
  EXPECT_EQ(ModLoad(objetos_).size(), 8u);
  EXPECT_FALSE(f_.isVisible());
}

}  // namespace
}  // namespace qv
