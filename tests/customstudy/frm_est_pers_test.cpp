#include "customstudy/editor/frm_est_pers.h"
#include "layout/servico_menus_est_pers.h"

#include "common/sessao.h"
#include "platform/dialogos_roteiro.h"
#include "support/janela_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::DigitaNoFoco;
using teste::TeclaNoFoco;

class EditorEstudos : public testing::Test {
 protected:
  void SetUp() override {
    j_.show();
    j_.activateWindow();
    QApplication::processEvents();
  }

  template <class T>
  T* C(const QString& nome) {
    T* c = j_.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome.toStdString();
    return c;
  }
  QCheckBox* Caixa(const QString& nome) { return C<QCheckBox>(nome); }
  QComboBox* Lista(const QString& nome) { return C<QComboBox>(nome); }
  QLineEdit* Texto(const QString& nome) { return C<QLineEdit>(nome); }

  // The user's click, as the keyboard gives it: focus, then Space.
  void Aperta(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w);
    TeclaNoFoco(Qt::Key_Space, " ");
  }
  // Chooses an item of a list as the user does: the list takes the focus,
  // its drop-down opens, the keys move to the item and Enter takes it (the
  // items on the way are not chosen).
  void Escolhe(QComboBox* lista, const QString& item) {
    const int alvo = lista->findText(item);
    ASSERT_GE(alvo, 0) << item.toStdString();
    lista->setFocus();
    lista->showPopup();
    QApplication::processEvents();
    QWidget* vista = lista->view();
    auto tecla = [vista](int k) {
      QKeyEvent aperta(QEvent::KeyPress, k, Qt::NoModifier);
      QApplication::sendEvent(vista, &aperta);
      QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier);
      QApplication::sendEvent(vista, &solta);
    };
    tecla(Qt::Key_Home);
    for (int i = 0; i < alvo; ++i) tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    QApplication::processEvents();
  }
  void Clica(QWidget* w) {
    const QPointF meio(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent aperta(QEvent::MouseButtonPress, meio, w->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, meio, w->mapToGlobal(meio), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
    QApplication::processEvents();
  }
  void Edita(int k) {
    if (!Caixa(QString("chkLinha%1").arg(k))->isChecked()) Aperta(Caixa(QString("chkLinha%1").arg(k)));
    Aperta(C<QPushButton>(QString("cmdEdit%1").arg(k)));
  }
  std::string Codigo() { return C<QTextEdit>("rtbFunc")->toPlainText().toStdString(); }
  QColor Fundo(QWidget* w) { return w->palette().color(QPalette::Base); }

  DialogosRoteiro dialogos_;
  frmEstPers j_{AcoesBibliotecaPadrao(), dialogos_};
};

TEST_F(EditorEstudos, ANovaLinhaAbreComOsPadroesEOKGuardaSuaDefinicao) {
  Edita(2);
  EXPECT_EQ(j_.LinhaEmEdicao(), 2);
  EXPECT_EQ(QApplication::focusWidget(), Texto("txtLinha"));
  EXPECT_EQ(Texto("txtLinha")->text(), "Linha 3");
  EXPECT_EQ(Lista("cboMM")->currentText(), "Média Móvel Simples");
  EXPECT_EQ(Texto("txtPer")->text(), "1");
  QComboBox* campos = Lista("cboCampos");
  EXPECT_EQ(campos->currentText(), "Fe_A - Fechamento");
  ASSERT_EQ(campos->count(), 9);
  EXPECT_EQ(campos->itemText(7), "L1_A - Linha1");
  EXPECT_EQ(campos->itemText(8), "L2_A - Linha2");
  EXPECT_EQ(Lista("cboCor")->currentText(), "Vermelho");
  EXPECT_EQ(Lista("cboEstilo")->currentData().toString(), "A0");
  EXPECT_EQ(Lista("cboEspessura")->currentData().toString(), "A1");
  EXPECT_EQ(Codigo(), "MMS[Fe_A; Var3]");
  EXPECT_TRUE(C<QTextEdit>("rtbFunc")->isReadOnly());
  for (int v = 0; v < 4; ++v) EXPECT_FALSE(Caixa(QString("chkVAR%1").arg(v))->isEnabled());

  // A colon typed into the name goes; the code follows the chosen field.
  DigitaNoFoco(":a:b");
  EXPECT_EQ(Texto("txtLinha")->text(), "Linha 3ab");
  Escolhe(Lista("cboMM"), "Média Móvel Exponencial");
  Escolhe(campos, "Ab_A - Abertura");
  EXPECT_EQ(Codigo(), "MME[Ab_A; Var3]");
  Texto("txtPer")->setText("14");
  Aperta(C<QPushButton>("cmdOK"));
  EXPECT_EQ(j_.LinhaEmEdicao(), -1);
  const ConteudoEditor c = j_.Conteudo();
  EXPECT_EQ(c.linhas[2].definicao,
            ":Linha:Linha 3ab:Tipo:1_14_1:Func:MME[Ab_A; Var3]:Cor:Vermelho:Estilo:0:Espessura:1");
  EXPECT_EQ(c.ValorPadraoVar[2], 14);
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

// OK of a template line takes its period as the default of its own
// variable, over what a free-code line had set; a period that is not a
// number is refused and the frame stays; "Cancela" keeps everything.
TEST_F(EditorEstudos, PeriodoDaLinhaModeloEOsPadroesDasVariaveis) {
  Edita(0);
  Escolhe(Lista("cboMM"), "Função");
  EXPECT_FALSE(C<QTextEdit>("rtbFunc")->isReadOnly());
  EXPECT_FALSE(Texto("txtPer")->isEnabled());
  Aperta(Caixa("chkVAR1"));
  EXPECT_EQ(Texto("txtVAR1")->text(), "0");  // no default yet
  EXPECT_EQ(QApplication::focusWidget(), Texto("txtVAR1"));
  Texto("txtVAR1")->setText("2,5");  // halves go to the even neighbour
  Aperta(Caixa("chkVAR2"));
  Texto("txtVAR2")->setText("x");  // not a number: the default stays
  Aperta(C<QPushButton>("cmdOK"));
  EXPECT_EQ(j_.Conteudo().ValorPadraoVar, (std::array<int16_t, 4>{0, 2, 0, 0}));
  EXPECT_NE(j_.Conteudo().linhas[0].definicao.find(":Tipo:Função:Func:"), std::string::npos);

  Edita(1);
  Texto("txtPer")->setText("abc");
  Clica(Texto("txtPer"));
  EXPECT_EQ(Texto("txtPer")->text(), "0");
  Texto("txtPer")->setText("x");
  Aperta(C<QPushButton>("cmdOK"));
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Digite um valor para o período.");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Advertência");
  EXPECT_EQ(j_.LinhaEmEdicao(), 1);
  EXPECT_EQ(QApplication::focusWidget(), Texto("txtPer"));
  Texto("txtPer")->setText("14");
  Aperta(C<QPushButton>("cmdOK"));
  EXPECT_NE(j_.Conteudo().linhas[1].definicao.find(":Tipo:0_14_0:"), std::string::npos);
  EXPECT_EQ(j_.Conteudo().ValorPadraoVar, (std::array<int16_t, 4>{0, 14, 0, 0}));

  // "Cancela" after switching to own code and ticking variables.
  const ConteudoEditor antes = j_.Conteudo();
  Edita(1);
  Escolhe(Lista("cboMM"), "Função");
  EXPECT_TRUE(Caixa("chkVAR1")->isChecked());
  EXPECT_EQ(Texto("txtVAR1")->text(), "14");
  Aperta(Caixa("chkVAR3"));
  Aperta(C<QPushButton>("cmdCancel"));
  EXPECT_EQ(j_.LinhaEmEdicao(), -1);
  EXPECT_EQ(Lista("cboMM")->currentIndex(), -1);
  EXPECT_EQ(j_.Conteudo(), antes);
}

// Code that does not compile is refused at OK with the interpreter's error
// and its line; the frame stays open on the code and nothing is stored.
TEST_F(EditorEstudos, OKRecusaCodigoQueNaoCompila) {
  Edita(0);
  Escolhe(Lista("cboMM"), "Função");
  QTextEdit* codigo = C<QTextEdit>("rtbFunc");
  codigo->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), codigo);
  codigo->selectAll();
  DigitaNoFoco("mms[fe_a;var1]+foo(3");
  Aperta(C<QPushButton>("cmdOK"));
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Erro na linha 1 do código: ')' esperado");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Erro");
  EXPECT_EQ(dialogos_.Mostrados()[0].icone, IconeMsg::Critico);
  EXPECT_EQ(j_.LinhaEmEdicao(), 0);
  EXPECT_EQ(QApplication::focusWidget(), codigo);
  EXPECT_TRUE(j_.Conteudo().linhas[0].definicao.empty());
  // Mended, the same line is taken.
  TeclaNoFoco(Qt::Key_End, "");
  DigitaNoFoco(")");
  Aperta(C<QPushButton>("cmdOK"));
  EXPECT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(j_.LinhaEmEdicao(), -1);
  EXPECT_NE(j_.Conteudo().linhas[0].definicao.find(":Func:MMS[Fe_A; Var1] + FOO(3) "), std::string::npos)
      << j_.Conteudo().linhas[0].definicao;
}

// A stored definition comes back into the frame; the two colours the list
// does not offer come back as the items at their old places.
TEST_F(EditorEstudos, UmaDefinicaoGuardadaVoltaAoQuadro) {
  struct Caso {
    std::string cor, mostrada, gravada;
  };
  const Caso casos[] = {{"Preto", "Vermelho", "Vermelho"},
                        {"Branco", "Verde", "Verde"},
                        {"Azul-marinho", "Azul-marinho", "Azul-marinho"},
                        {"preto", "", "preto"},  // not a name of the list: stays as text
                        {"", "", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cor);
    ConteudoEditor conteudo;
    conteudo.linhas[0] = {true, ":Linha:Média:Tipo:Função:Func:FE_A:X:Cor:" + c.cor + ":Estilo:2:Espessura:1"};
    j_.AplicaConteudo(conteudo);
    Edita(0);
    EXPECT_EQ(Texto("txtLinha")->text(), "Média");
    EXPECT_EQ(Lista("cboMM")->currentText(), "Função");
    // Code after its first colon is not part of the line; the code opens in
    // its canonical form.
    EXPECT_EQ(Codigo(), "Fe_A");
    EXPECT_EQ(Lista("cboCor")->currentText().toStdString(), c.mostrada);
    EXPECT_EQ(Lista("cboEstilo")->currentIndex(), 2);
    EXPECT_FALSE(Lista("cboEspessura")->isEnabled());  // a dashed pen has no width
    Aperta(C<QPushButton>("cmdOK"));
    EXPECT_EQ(j_.Conteudo().linhas[0].definicao,
              ":Linha:Média:Tipo:Função:Func:Fe_A:Cor:" + c.gravada + ":Estilo:2:Espessura:1");
  }
  // A template definition: type, period and field; a broken style leaves
  // the list as it was.
  ConteudoEditor conteudo;
  conteudo.linhas[3] = {true, ":Linha:L4:Tipo:5_7_9:Func:PAS[L3_A; Var4]:Cor:Roxo:Estilo:x:Espessura:4"};
  j_.AplicaConteudo(conteudo);
  Edita(3);
  EXPECT_EQ(Lista("cboMM")->currentText(), "Valor Passado");
  EXPECT_EQ(Texto("txtPer")->text(), "7");
  EXPECT_EQ(Lista("cboCampos")->currentText(), "L3_A - Linha3");
  EXPECT_EQ(Lista("cboEstilo")->currentIndex(), 2);
  EXPECT_EQ(Lista("cboEspessura")->currentData().toString(), "A4");
  Lista("cboEstilo")->setFocus();
  TeclaNoFoco(Qt::Key_Home);  // the solid pen
  EXPECT_EQ(Lista("cboEstilo")->currentIndex(), 0);
  EXPECT_TRUE(Lista("cboEspessura")->isEnabled());
}

TEST_F(EditorEstudos, DesmarcarUmaLinhaTiraADasRegras) {
  Aperta(Caixa("chkLinha0"));
  Aperta(Caixa("chkLinha1"));
  EXPECT_TRUE(C<QPushButton>("cmdEdit1")->isEnabled());
  Escolhe(Lista("cboLinhas0"), "Linha 2");
  Escolhe(Lista("cboLinhasSCV1"), "Linha 2");
  Escolhe(Lista("cboLinhas2"), "Linha 1");
  Escolhe(Lista("cboLinhasSCV2"), "Linha 2");
  j_.AplicaConteudo([&] {
    ConteudoEditor c = j_.Conteudo();
    c.linhas[1].definicao = ":Linha:B";
    return c;
  }());
  Aperta(Caixa("chkLinha1"));
  EXPECT_FALSE(C<QPushButton>("cmdEdit1")->isEnabled());
  ConteudoEditor c = j_.Conteudo();
  EXPECT_EQ(c.regras[0].linha, "");
  EXPECT_EQ(c.regras[1].operando, "");
  EXPECT_EQ(c.regras[2].linha, "Linha 1");
  EXPECT_EQ(c.regras[2].operando, "");
  // Ticking it again brings EDITAR and the definition back, not the rules.
  Aperta(Caixa("chkLinha1"));
  c = j_.Conteudo();
  EXPECT_TRUE(C<QPushButton>("cmdEdit1")->isEnabled());
  EXPECT_EQ(c.linhas[1].definicao, ":Linha:B");
  EXPECT_EQ(c.regras[0].linha, "");
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

// The number box is usable exactly while its row compares with "Número".
TEST_F(EditorEstudos, NumeroAbreACaixaDoNumero) {
  Aperta(Caixa("chkLinha0"));
  QLineEdit* num = Texto("txtNum4");
  EXPECT_FALSE(num->isEnabled());
  Escolhe(Lista("cboLinhasSCV4"), "Número");
  EXPECT_TRUE(num->isEnabled());
  EXPECT_EQ(num->text(), "0");
  EXPECT_EQ(Fundo(num), QColor(Qt::white));
  EXPECT_EQ(QApplication::focusWidget(), num);
  DigitaNoFoco("ab");
  Clica(num);
  EXPECT_EQ(num->text(), "0");
  Escolhe(Lista("cboLinhasSCV4"), "Linha 1");
  EXPECT_FALSE(num->isEnabled());
  EXPECT_EQ(num->text(), "");
  EXPECT_EQ(Fundo(num), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

TEST_F(EditorEstudos, EscapeNaPrimeiraListaEsvaziaALinhaDaRegra) {
  Aperta(Caixa("chkLinha0"));
  for (int i : {2, 3, 4}) {
    Escolhe(Lista(QString("cboLinhas%1").arg(i)), "Linha 1");
    Escolhe(Lista(QString("cboOperador%1").arg(i)), ">= (Maior ou Igual)");
    Escolhe(Lista(QString("cboLinhasSCV%1").arg(i)), "Linha 1");
  }
  Aperta(C<QRadioButton>("optOperV1"));
  // Escape in another list of the row does nothing.
  Lista("cboOperador3")->setFocus();
  TeclaNoFoco(Qt::Key_Escape);
  EXPECT_EQ(j_.Conteudo().regras[3].operador, ">= (Maior ou Igual)");
  Lista("cboLinhas3")->setFocus();
  TeclaNoFoco(Qt::Key_Escape);
  const ConteudoEditor c = j_.Conteudo();
  EXPECT_TRUE(c.regras[3].Vazia());
  EXPECT_EQ(c.regras[2].operador, ">= (Maior ou Igual)");
  EXPECT_EQ(c.regras[4].linha, "Linha 1");
  EXPECT_EQ(c.juncoes[kGrupoVenda], JuncaoRegras::OU);
  EXPECT_TRUE(j_.isVisible());  // Escape does not close the window
}

// A rule may name only a line or level of the study; otherwise the choice
// goes and the user is sent to the box that would put it in.
TEST_F(EditorEstudos, UmaRegraNaoNomeiaLinhaForaDoEstudo) {
  struct Caso {
    const char* lista;
    const char* item;
    bool principal;       // "Gráfico Principal" chosen
    bool nivelMarcado;    // "Linha Sobre-Compra" ticked
    const char* foco;     // where the focus goes, "" when nothing takes it
  };
  const Caso casos[] = {
      {"cboLinhas5", "Linha 3", false, false, "chkLinha2"},
      {"cboLinhasSCV0", "Linha 4", false, false, "chkLinha3"},
      {"cboLinhasSCV1", "Linha SC", false, false, "chkSCV0"},
      {"cboLinhasSCV1", "Linha SC", true, true, ""},  // levels are closed on the price pane
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.lista) + " " + c.item);
    dialogos_.Limpa();
    ConteudoEditor conteudo;
    conteudo.niveis[0].marcado = c.nivelMarcado;
    conteudo.graficoPrincipal = c.principal;
    j_.AplicaConteudo(conteudo);
    Escolhe(Lista(c.lista), c.item);
    EXPECT_EQ(Lista(c.lista)->currentIndex(), -1);
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Esta linha ainda não está configurada.");
    EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Advertência");
    EXPECT_EQ(dialogos_.Mostrados()[0].icone, IconeMsg::Exclamacao);
    QWidget* foco = *c.foco ? C<QWidget>(c.foco) : Lista(c.lista);
    EXPECT_EQ(QApplication::focusWidget(), foco);
  }
  // A ticked line without a definition and a ticked level are accepted.
  dialogos_.Limpa();
  ConteudoEditor conteudo;
  conteudo.linhas[2].marcada = true;
  conteudo.niveis[0].marcado = true;
  j_.AplicaConteudo(conteudo);
  Escolhe(Lista("cboLinhas5"), "Linha 3");
  Escolhe(Lista("cboLinhasSCV5"), "Linha SC");
  EXPECT_EQ(j_.Conteudo().regras[5].operando, "Linha SC");
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

TEST_F(EditorEstudos, NiveisEAlvoDoDesenho) {
  Aperta(Caixa("chkSCV1"));
  QLineEdit* sv = Texto("txtSCV1");
  EXPECT_EQ(sv->text(), "20");
  EXPECT_EQ(QApplication::focusWidget(), sv);
  DigitaNoFoco("x");
  Clica(sv);
  EXPECT_EQ(sv->text(), "20");
  sv->setText("25");
  Aperta(Caixa("chkSCV2"));
  EXPECT_EQ(Texto("txtSCV2")->text(), "0");
  Aperta(Caixa("chkLinha0"));
  Escolhe(Lista("cboLinhasSCV0"), "Linha Zero");
  Escolhe(Lista("cboLinhasSCV1"), "Linha SV");

  // The price pane closes the levels and keeps their ticks and values.
  Aperta(C<QRadioButton>("optGraf0"));
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(Caixa(QString("chkSCV%1").arg(k))->isEnabled());
    EXPECT_FALSE(Texto(QString("txtSCV%1").arg(k))->isEnabled());
  }
  Aperta(C<QRadioButton>("optGraf1"));
  EXPECT_TRUE(Caixa("chkSCV0")->isEnabled());
  EXPECT_FALSE(Texto("txtSCV0")->isEnabled());  // not ticked
  EXPECT_TRUE(sv->isEnabled());
  EXPECT_EQ(sv->text(), "25");

  // Unticking the zero line clears the rules that compare with it only.
  Aperta(Caixa("chkSCV2"));
  EXPECT_EQ(Texto("txtSCV2")->text(), "");
  EXPECT_EQ(j_.Conteudo().regras[0].operando, "");
  EXPECT_EQ(j_.Conteudo().regras[1].operando, "Linha SV");
}

// Setting the window from a stored study runs the same reactions as the
// user's choices and gives the same study back.
TEST_F(EditorEstudos, OConteudoAplicadoVoltaIgual) {
  ConteudoEditor c;
  c.nome = "";
  c.tipo = "Estudo Pessoal";
  c.ValorPadraoVar = {14, 0, -3, 200};
  c.linhas[0] = {true, ":Linha:A:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Azul:Estilo:0:Espessura:2"};
  c.linhas[1] = {false, ":Linha:B"};
  c.linhas[3] = {true, ""};
  c.niveis[0] = {true, "75"};
  c.niveis[2] = {true, "-1,5"};
  c.escada = true;
  c.regras[0] = {"Linha 1", "> (Maior)", "Linha SC", ""};
  c.regras[1] = {"Linha 4", "<> (Diferente)", "Número", "7"};
  c.regras[5] = {"Linha 1", "= (Igual)", "Linha Zero", ""};
  c.juncoes = {JuncaoRegras::OU, JuncaoRegras::E, JuncaoRegras::OU};
  j_.AplicaConteudo(c);
  EXPECT_EQ(j_.Conteudo(), c);
  EXPECT_TRUE(Texto("txtNum1")->isEnabled());
  EXPECT_TRUE(C<QPushButton>("cmdEdit3")->isEnabled());
  EXPECT_TRUE(dialogos_.Mostrados().empty());

  // A price-pane study ticked its levels: their boxes stay closed.
  c.graficoPrincipal = true;
  c.regras[0].operando = "Linha 4";
  c.regras[5] = {};
  j_.LimpaEditor();
  j_.AplicaConteudo(c);
  EXPECT_FALSE(Texto("txtSCV0")->isEnabled());
  EXPECT_EQ(Texto("txtSCV0")->text(), "75");

  j_.LimpaEditor();
  // The reset leaves the step box and the joining options.
  const ConteudoEditor depois = j_.Conteudo();
  EXPECT_EQ(depois.ValorPadraoVar, (std::array<int16_t, 4>{}));
  EXPECT_EQ(depois.linhas, (std::array<LinhaDoEditor, 4>{}));
  EXPECT_FALSE(depois.graficoPrincipal);
  for (const auto& n : depois.niveis) EXPECT_FALSE(n.marcado);
  EXPECT_EQ(depois.tipo, "Tipo de Estudo");
  EXPECT_TRUE(depois.escada);
  EXPECT_EQ(depois.juncoes, c.juncoes);
  for (const auto& r : depois.regras) EXPECT_TRUE(r.Vazia());
}

TEST_F(EditorEstudos, AJanelaNaoFicaMenorQueOProjetoECrescemOQuadroEOCodigo) {
  const QSize minimo = j_.minimumSize();
  j_.resize(200, 150);
  QApplication::processEvents();
  EXPECT_EQ(j_.size(), minimo);
  QFrame* quadro = C<QFrame>("fraEdit");
  QTextEdit* codigo = C<QTextEdit>("rtbFunc");
  QPushButton* gravar = C<QPushButton>("cmdGravar");
  const QRect gravarAntes = gravar->geometry();
  const QSize quadroAntes = quadro->size();
  const QSize codigoAntes = codigo->size();
  j_.resize(minimo + QSize(100, 60));
  QApplication::processEvents();
  EXPECT_EQ(quadro->size(), quadroAntes + QSize(100, 60));
  EXPECT_EQ(codigo->size(), codigoAntes + QSize(100, 60));
  EXPECT_EQ(gravar->geometry(), gravarAntes);
}

// The buttons reach the study library: with no name, "Excluir" and
// "Exportar" do nothing, "Gravar" with no line asks about the help and
// "Importar" opens the file dialog; sharing is there.
TEST_F(EditorEstudos, OsBotoesDaBibliotecaChegamABiblioteca) {
  const std::pair<const char*, size_t> botoes[] = {
      {"cmdExcluir", 0}, {"cmdExport", 0}, {"cmdGravar", 1}, {"cmdImport", 1}};
  for (const auto& [nome, dialogos] : botoes) {
    dialogos_.Limpa();
    Aperta(C<QPushButton>(nome));
    ASSERT_EQ(dialogos_.Mostrados().size(), dialogos) << nome;
  }
  EXPECT_EQ(dialogos_.Mostrados()[0].tipo, TipoDialogo::AbreArquivo);
  // "Riv Uduvu" shares the study named in the name box: never off-line.
  SessaoAtual().ModoTeste = "Teste";
  j_.DefineNomeEstudo("Meu Estudo");
  dialogos_.Limpa();
  Aperta(C<QPushButton>("cmdComp"));
  SessaoAtual().ModoTeste.clear();
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Função não disponível off-line.");
}

// The insertion buttons put their texts at the place remembered in the
// code box (here its end), both at the same place; the operator help shows.
TEST_F(EditorEstudos, OsBotoesInseremNoCodigo) {
  Edita(0);
  Escolhe(Lista("cboMM"), "Função");
  C<QTextEdit>("rtbFunc")->setFocus();
  QApplication::processEvents();
  TeclaNoFoco(Qt::Key_End);
  TeclaNoFoco(Qt::Key_End);  // remembers the caret before the key: the end
  Aperta(C<QPushButton>("cmdVar6"));
  EXPECT_EQ(Codigo(), "MMS[Fe_A; Var1]Ab_A");
  Aperta(C<QPushButton>("cmdFU6"));
  const std::string codigo = Codigo();
  const size_t map = codigo.find("MAP[Fe_A; Var1]");
  ASSERT_NE(map, std::string::npos) << codigo;
  EXPECT_LT(map, codigo.find("Ab_A")) << codigo;
  EXPECT_EQ(codigo.find("MMS[Fe_A; Var1]"), 0u) << codigo;
  dialogos_.Limpa();
  Aperta(C<QPushButton>("cmdOper"));
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Operações Matemáticas");
}

TEST(EditorEstudosAbertura, AbreUmaVezEVoltaComoFoiDeixado) {
  struct MenusNulos : ServicoMenusEstPers {
    void ReconstroiMenus() override {}
    void RepintaGraficos() override {}
  } menus;
  DialogosRoteiro dialogos;
  QWidget dono;
  frmEstPers& a = MostraFrmEstPers(&dono, menus, dialogos, teste::BuscaDaMaquina());
  EXPECT_EQ(a.windowTitle(), "Estudos Personalizados: ZQ-Script");
  EXPECT_TRUE(a.isVisible());
  EXPECT_FALSE(a.isModal());
  a.findChild<QCheckBox*>("chkLinha1")->setChecked(true);
  a.hide();
  frmEstPers& b = MostraFrmEstPers(&dono, menus, dialogos, teste::BuscaDaMaquina());
  EXPECT_EQ(&a, &b);
  EXPECT_TRUE(b.Conteudo().linhas[1].marcada);
  b.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmEstPers& c = MostraFrmEstPers(&dono, menus, dialogos, teste::BuscaDaMaquina());
  EXPECT_FALSE(c.Conteudo().linhas[1].marcada);
  c.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qv
