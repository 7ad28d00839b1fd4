// The manager window's layout buttons and order details driven as a user
// drives them: keys on the focused buttons, the file dialogs answered, the
// tables read back from the window's labels.
#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "feeds/busca_sinais_gerente.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/janela/frm_vx.h"
#include "robos/layout_vx.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"

namespace qv::teste_layout_jan {
namespace {

// Both hooks are empty because the tests below judge only the window and its boxes, not the holds
// on the download.
class SinaisParados : public BuscaSinaisGerente {
 public:
  void Segura() override {}
  void Solta() override {}
};

// Envia answers true, so the window sees each send succeed, and the text is kept; the other
// outputs are dropped.
class SaidasGuardadas : public SaidasProgramaVX {
 public:
  bool Envia(const std::string& texto, bool) override {
    enviados.push_back(texto);
    return true;
  }
  void Abre(const std::string&) override {}
  void VerificaEnviador() override {}
  void EnviaEmail(const std::string&) override {}
  void RegistraErro(const std::string&) override {}
  std::vector<std::string> enviados;
};

// Three robots and a group: VX2 native on WIN in group A, VXL custom with
// the adjusted stop gain on IND, VX1 native on WIN; the shield armed.
LayoutVX TresRobos() {
  LayoutVX l;
  // All groups get a letter and zero limits, the hidden ones too: j = 0 gives "A", j = 1 gives
  // "B".
  for (int j = 0; j < kGruposVX; ++j) {
    l.grupos[j].l2Nome = std::string(1, static_cast<char>('A' + j));
    l.grupos[j].l2Loss = l.grupos[j].l2Gain = l.grupos[j].fLoss = l.grupos[j].fGain = "0";
  }
  // Fills row i in both its shown fields and its stored ones, so that the two agree as they would
  // after the panel saved the robot. The values not passed in are the same for every row, and a
  // caller that needs another sets it afterwards.
  auto robo = [&](int i, const char* estudo, const char* nome, const char* papel, const char* qtde, const char* sf) {
    RoboLayoutVX& r = l.robos[i];
    r.visivel = true;
    r.rEstudo = estudo;
    r.lNome = r.rNome = nome;
    r.rPapel = papel;
    r.rQtde = qtde;
    // The first letter of the contract goes before the quantity: "IND" and "10" give "I10".
    r.lAtQt = std::string(1, papel[0]) + qtde;
    r.rSF = sf;
    // A robot without a group shows "-" in the table, while the stored field keeps "Nenhum".
    r.l2N = std::string(sf) == "Nenhum" ? "-" : sf;
    r.rAjusteE = "10";
    r.rSG = "350";
    r.rSGf = "Nenhum";
    r.rSL = "1000";
    r.rAjusteS = "0";
    r.r16h = "Sim";
  };
  // The code name has to match the fields: A10 is the entry adjustment of 10 and G350 the stop
  // gain of 350. Row 1 is left out on purpose, so the layout has a hidden row between shown ones.
  robo(0, "VX 2", "VX2N16A10G350", "WIN", "5", "A");
  robo(2, "VX Light", "VXLP16A10F165", "IND", "10", "Nenhum");
  // The F165 in this robot's name stands for the adjusted stop gain, which the lambda had left at
  // "Nenhum".
  l.robos[2].rSGf = "165";
  robo(3, "VX 1", "VX1N16A10G350", "WIN", "2", "Nenhum");
  // Only group A is shown; robot 0 is its one member, which is where the group's count of 1 comes
  // from.
  l.grupos[0].visivel = true;
  l.grupos[0].l2Loss = l.grupos[0].fLoss = "-1500";
  l.grupos[0].l2Gain = l.grupos[0].fGain = "2000";
  l.chkEscudo = true;
  // Kept with the thousands point, the form the field itself gives to a typed 2500.
  l.txtEscudo = "2.500";
  l.cboEscudo = "30%";
  l.optStats = 1;
  return l;
}

class LayoutJanelaVX : public testing::Test {
 protected:
  // The monitor's address is stored before the window exists, so the window finds it whenever it
  // reads it. The window must then be active, since Qt reports no focused control otherwise and
  // each key press below depends on one. If that wait fails, the test body is skipped but TearDown
  // still runs.
  void SetUp() override {
    GravaConfig("Quorvex", "Servidores", "HostMonitorVX", "127.0.0.1:0");
    janela_ = new frmVX(ServicosVX{caixas_, relogio_, registro_, saidas_, sinais_});
    janela_->show();
    janela_->activateWindow();
    ASSERT_TRUE(teste::AguardaEventos([&] { return janela_->isActiveWindow(); }));
    pastaLayout_ = pasta_.PastaPrograma() + "/Arquivos/Layout";
    // Grava opens its files with a plain stream, which does not create folders, so the folder has
    // to be there first.
    std::filesystem::create_directories(pastaLayout_);
  }
  void TearDown() override {
    if (janela_) {
      // Queued before the close, so that a question asked while closing finds its answer waiting.
      caixas_.RespondeMensagem(RespostaMsg::Sim);
      janela_->close();
    }
  }
  template <class T>
  T* Controle(const QString& nome) {
    // Finds a control by object name and type; null when either does not match.
    return janela_->findChild<T*>(nome);
  }
  std::string Rotulo(const QString& nome) {
    auto* l = Controle<QLabel>(nome);
    // A missing label gives a marker text, so the comparison fails showing the name instead of
    // crashing.
    return l ? l->text().toStdString() : "<sem " + nome.toStdString() + ">";
  }
  bool Visivel(const QString& nome) {
    auto* w = Controle<QWidget>(nome);
    // A missing control counts as not visible, so only a true result proves that the name exists.
    return w && w->isVisible();
  }
  // Presses a button by focus and space bar. A disabled button cannot take the focus, hence the
  // earlier check. A failed ASSERT leaves only this helper, and the calling test goes on.
  void Aperta(const QString& nome) {
    auto* b = Controle<QPushButton>(nome);
    ASSERT_TRUE(b) << nome.toStdString();
    ASSERT_TRUE(b->isEnabled()) << nome.toStdString();
    b->setFocus();
    ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == b; }));
    teste::TeclaNoFoco(Qt::Key_Space, " ");
  }
  // "Abrir Layout" on a file, the box that follows answered.
  void Abre(const std::string& caminho) {
    // Both answers are queued before the key, in the order the window asks: first the file, then
    // the message. The key press runs the whole exchange.
    caixas_.RespondeArquivo(caminho);
    caixas_.RespondeMensagem(RespostaMsg::Ok);
    Aperta("cmdAbrir");
  }
  std::string Grava(const std::string& nome, const std::string& bytes) {
    const std::string caminho = pastaLayout_ + "/" + nome;
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // path is returned.
    std::ofstream(caminho, std::ios::binary) << bytes;
    return caminho;
  }
  // Needs at least one box shown since the last Limpa.
  const DialogoMostrado& Ultima() { return caixas_.Mostrados().back(); }

  teste::PastaTemporaria pasta_;
  DialogosRoteiro caixas_;
  // The fixed time decides the suggested file name and the day in the order tags.
  RelogioFixo relogio_{DataHora{2026, 12, 15, 10, 31, 7, 0}};
  Registro registro_;
  SaidasGuardadas saidas_;
  SinaisParados sinais_;
  frmVX* janela_ = nullptr;
  std::string pastaLayout_;
};

// A round trip: load, keep the state, save it twice, reset the window and load the saved file,
// which must bring back the same state.
TEST_F(LayoutJanelaVX, SalvarZerarEAbrirDevolveOMesmoSetUp) {
  Abre(Grava("tres.vxl", ArquivoLayoutVX(TresRobos())));
  ASSERT_EQ(Ultima().texto, "O Layout Varelux foi carregado com sucesso.");
  EXPECT_EQ(Ultima().titulo, "Sucesso");
  EXPECT_TRUE(Visivel("lAtQt0"));
  EXPECT_FALSE(Visivel("lAtQt1"));
  EXPECT_EQ(Rotulo("lNome2"), "VXLP16A10F165");
  EXPECT_EQ(Rotulo("lAtQt2"), "I10");
  EXPECT_EQ(Rotulo("lStatus0"), "OFF");
  // WIN adds up quantities, 5 in row 0 and 2 in row 3; the IND label below counts robots, so it is
  // 1 and not 10.
  EXPECT_EQ(Rotulo("lblWinQtde"), "7");
  EXPECT_EQ(Rotulo("lblIndRobos"), "1");
  EXPECT_EQ(Rotulo("l2Nro0"), "1");
  EXPECT_TRUE(Visivel("txtEscudo"));
  // Opening never switches the robots on.
  EXPECT_EQ(Rotulo("lblON"), "VX DESLIGADO");
  const LayoutVX aberto = LayoutDoEstadoVX(janela_->Estado());

  // Saved under a name typed without the extension: the file gets it.
  caixas_.RespondeArquivo(pastaLayout_ + "/meu");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Aperta("cmdSalvar");
  EXPECT_EQ(Ultima().texto, "Arquivo de Layout Varelux salvo com sucesso.");
  // Saving shows two boxes, the file dialog and then the message, so the dialog is the last but
  // one.
  const DialogoMostrado& dialogo = caixas_.Mostrados()[caixas_.Mostrados().size() - 2];
  EXPECT_EQ(dialogo.tipo, TipoDialogo::SalvaArquivo);
  EXPECT_EQ(dialogo.filtro, "Varelux Layout (*.vxl)|*.vxl");
  EXPECT_EQ(dialogo.pasta, pastaLayout_);
  EXPECT_EQ(dialogo.nomeSugerido, "Varelux 15-12-2026 10.31.07");
  ASSERT_TRUE(std::filesystem::exists(pastaLayout_ + "/meu.vxl"));
  // Saved again over it: replaced whole, no temporary left beside it.
  caixas_.RespondeArquivo(pastaLayout_ + "/meu.vxl");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Aperta("cmdSalvar");
  EXPECT_EQ(Ultima().texto, "Arquivo de Layout Varelux salvo com sucesso.");
  std::vector<std::string> arquivos;
  for (const auto& f : std::filesystem::directory_iterator(pastaLayout_)) arquivos.push_back(f.path().filename());
  // A directory is listed in no set order, so the names are sorted before comparing.
  std::sort(arquivos.begin(), arquivos.end());
  EXPECT_EQ(arquivos, (std::vector<std::string>{"meu.vxl", "tres.vxl"}));
  EXPECT_TRUE(LeArquivoLayoutVX(*LeArquivoBytes(pastaLayout_ + "/meu.vxl")).layout);

  // The reset empties the tables first, so what appears after the next load can only come from the
  // file.
  Aperta("cmdReset");
  EXPECT_FALSE(Visivel("lAtQt0"));
  EXPECT_FALSE(Visivel("l2Nome0"));
  EXPECT_FALSE(Visivel("txtEscudo"));
  EXPECT_EQ(Rotulo("lblWinQtde"), "0");
  EXPECT_EQ(Rotulo("lblGMax"), "GAIN Máx. Proj.: Não Disp.");

  Abre(pastaLayout_ + "/meu.vxl");
  EXPECT_EQ(Ultima().texto, "O Layout Varelux foi carregado com sucesso.");
  EXPECT_TRUE(LayoutDoEstadoVX(janela_->Estado()) == aberto);
  EXPECT_EQ(Rotulo("lNome0"), "VX2N16A10G350");
  EXPECT_FALSE(caixas_.HouveInesperado());
}

// Each broken file is refused for a reason of its own, and neither the state nor the labels may
// change.
TEST_F(LayoutJanelaVX, UmArquivoRecusadoDeixaOSetUpComoEstava) {
  Abre(Grava("tres.vxl", ArquivoLayoutVX(TresRobos())));
  const LayoutVX antes = LayoutDoEstadoVX(janela_->Estado());
  std::string texto = TextoLayoutVX(TresRobos());
  const std::string bom = ArquivoLayoutVX(TresRobos());
  const struct {
    const char* caso;
    std::string bytes;
    const char* motivo;
  } casos[] = {
      {"não Base64", "isto não é um layout", "não está em Base64"},
      {"cortado", bom.substr(0, bom.size() / 2), "truncado"},
      {"grande demais", std::string(kTamanhoMaximoArquivoLayoutVX + 10, 'A'), "grande demais"},
      {"nome hostil", CodificaBase64(texto.replace(texto.find("VX2N16A10G350"), 13, "../../../tmp/x")),
       "nome de robô inválido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Abre(Grava("ruim.vxl", c.bytes));
    EXPECT_EQ(Ultima().titulo, "Erro");
    EXPECT_EQ(Ultima().icone, IconeMsg::Critico);
    EXPECT_TRUE(Ultima().texto.starts_with("O Layout Varelux não foi aberto.")) << Ultima().texto;
    EXPECT_NE(Ultima().texto.find(c.motivo), std::string::npos) << Ultima().texto;
    EXPECT_TRUE(LayoutDoEstadoVX(janela_->Estado()) == antes);
    EXPECT_TRUE(Visivel("lAtQt0"));
    EXPECT_EQ(Rotulo("lblWinQtde"), "7");
  }
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(LayoutJanelaVX, DialogosCanceladosEUmaGravacaoQueFalhaSaoDitos) {
  // One robot is added first, so that an unchanged state differs from an empty one.
  Aperta("cmdNRobo");
  const LayoutVX antes = LayoutDoEstadoVX(janela_->Estado());
  const struct {
    const char* botao;
    std::string caminho;
    const char *texto, *titulo;
  } casos[] = {
      {"cmdAbrir", "", "O Layout Varelux não foi aberto.", "Erro"},
      {"cmdSalvar", "", "O Layout Varelux não foi salvo.", "Erro / Cancelar foi selecionado."},
      {"cmdSalvar", pastaLayout_ + "/nao/existe.vxl", "O Layout Varelux não foi salvo.",
       "Erro / Não foi possível gravar o arquivo."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botao + c.caminho);
    // Cleared each round, so that the count of two means this round's file dialog and message.
    caixas_.Limpa();
    caixas_.RespondeArquivo(c.caminho);
    caixas_.RespondeMensagem(RespostaMsg::Ok);
    Aperta(c.botao);
    ASSERT_EQ(caixas_.Mostrados().size(), 2u);
    EXPECT_EQ(Ultima().texto, c.texto);
    EXPECT_EQ(Ultima().titulo, c.titulo);
    EXPECT_TRUE(LayoutDoEstadoVX(janela_->Estado()) == antes);
  }
  EXPECT_FALSE(std::filesystem::exists(pastaLayout_ + "/nao"));
}

// A file saved on a day of a higher largest adjustment (here 100 against
// the day's 50) opens as saved; the panel's checks hold the adjustments to
// the day's bounds when the robot is next saved.
TEST_F(LayoutJanelaVX, AjustesDeUmDiaDeMaximoMaiorAbremESeAjustamAoEditar) {
  // The numbers below rest on this limit: 50 for the entry and twice that, 100, for the exit.
  ASSERT_EQ(janela_->Estado().AjusteMax, "50");
  LayoutVX l = TresRobos();
  l.robos[0].rAjusteE = "100";
  // The name follows the adjustment, A10 becoming A100, so that the file agrees with itself.
  l.robos[0].lNome = l.robos[0].rNome = "VX2N16A100G350";
  l.robos[0].rAjusteS = "200";
  Abre(Grava("maior.vxl", ArquivoLayoutVX(l)));
  ASSERT_EQ(Ultima().texto, "O Layout Varelux foi carregado com sucesso.");
  EXPECT_EQ(janela_->Estado().robos[0].rAjusteE, "100");
  EXPECT_EQ(janela_->Estado().robos[0].rAjusteS, "200");

  Aperta("lConfig0");
  ASSERT_TRUE(Visivel("fraConfig1"));
  caixas_.Limpa();
  // One answer for each correction, the entry's first and then the exit's. The corrected values
  // are accepted in the same press, so the panel closes and the name is rebuilt with A50.
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Aperta("cmdOK1");
  ASSERT_EQ(caixas_.Mostrados().size(), 2u);
  EXPECT_EQ(caixas_.Mostrados()[0].texto,
            "Valor máximo para o Ajuste de Entrada igual a +50 pontos. Valor modificado para +50.");
  EXPECT_EQ(caixas_.Mostrados()[1].texto,
            "Valor máximo para o Ajuste de Saída igual a +100 pontos. Valor modificado para +100.");
  EXPECT_FALSE(Visivel("fraConfig1"));
  EXPECT_EQ(janela_->Estado().robos[0].rAjusteE, "50");
  EXPECT_EQ(janela_->Estado().robos[0].rAjusteS, "100");
  EXPECT_EQ(Rotulo("lNome0"), "VX2N16A50G350");
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(LayoutJanelaVX, VerMostraAsOrdensDoRoboComoORoteadorAsGuardou) {
  Abre(Grava("tres.vxl", ArquivoLayoutVX(TresRobos())));
  // The router filed robot 0's sale under its tag: row, "V#", the name,
  // "-", row, "@" and the day; executed in full at 125400 points.
  GravaConfig("RoboGrafico", "0V#VX2N16A10G350-0@15/12/2026", "OK", "4711");
  // The order number found under the tag leads to the other records, and the status 4 is in turn
  // the key for price and quantity. The price carries two decimals without a separator: 12540000
  // reads as 125.400,00.
  GravaConfig("GetExecStatus", "4711", "Status", "4");
  GravaConfig("GetExec", "4711", "4", "12540000");
  GravaConfig("GetExecQt", "4711", "4", "5");
  GravaConfig("GetExecHr", "4711", "Hora", "10:15:02");
  Aperta("lDet0");
  ASSERT_TRUE(Visivel("fraDet"));
  EXPECT_EQ(Rotulo("lblVenda"), "Venda\nNº: 4711\nTipo: Executada\nQt: 5 / \nPreço: 125.400,00\n\nHora: 10:15:02");
  // No purchase was filed, so its label keeps only the title.
  EXPECT_EQ(Rotulo("lblCompra"), "Compra");
  // The frame lies beside its row, not over it.
  const QWidget* det = Controle<QWidget>("fraDet");
  const QWidget* ver = Controle<QWidget>("lDet0");
  const int linha = ver->mapTo(janela_, QPoint(0, 0)).y();
  // Either wholly below the row or wholly above it.
  EXPECT_TRUE(det->y() >= linha + ver->height() || det->y() + det->height() <= linha);
  // A second click, on another row, only closes the details.
  Aperta("lDet2");
  EXPECT_FALSE(Visivel("fraDet"));
  Aperta("lDet2");
  EXPECT_TRUE(Visivel("fraDet"));
  // Robot 2 has no order filed, so nothing of robot 0's sale may remain.
  EXPECT_EQ(Rotulo("lblVenda"), "Venda");
}

// Press and release are sent as separate events, so that the colours can be read while the button
// is held down.
TEST_F(LayoutJanelaVX, VerApertadoMudaDeCorESoltoVoltaACorDaLinha) {
  Abre(Grava("tres.vxl", ArquivoLayoutVX(TresRobos())));
  // Row 0 writes in white, the odd rows in yellow.
  const struct {
    int linha;
    const char* corSolto;
  } casos[] = {{0, "color: white"}, {3, "color: rgb(255,255,0)"}};
  // Row 3 stands for the odd rows because row 1 is hidden in this layout.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    auto* ver = Controle<QPushButton>("lDet" + QString::number(c.linha));
    ASSERT_TRUE(ver);
    ver->setFocus();
    ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == ver; }));
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(ver, &aperta);
    EXPECT_NE(ver->styleSheet().indexOf("background: rgb(64,0,0)"), -1) << ver->styleSheet().toStdString();
    EXPECT_NE(ver->styleSheet().indexOf("color: rgb(0,255,255)"), -1);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(ver, &solta);
    EXPECT_NE(ver->styleSheet().indexOf("background: black"), -1) << ver->styleSheet().toStdString();
    EXPECT_NE(ver->styleSheet().indexOf(c.corSolto), -1) << ver->styleSheet().toStdString();
    // The click opened the details; the next one closes them.
    EXPECT_TRUE(Visivel("fraDet"));
    // Without this the next row's click would close the open details instead of showing its own.
    Aperta("lDet" + QString::number(c.linha));
    EXPECT_FALSE(Visivel("fraDet"));
  }
}

}  // namespace
}  // namespace qv::teste_layout_jan
