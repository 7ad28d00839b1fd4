/*
 * Builds and runs the window that edits a custom study: four programmable lines, three levels, six
 * comparison rules joined two by two with E or OU, and a frame for one line's code. The
 * constructor builds the controls, connects their signals and then fills the lists. Work on stored
 * studies leaves through AcoesBibliotecaEstudos; the implementation here wraps the window in an
 * adapter and calls the library's functions, for which Conteudo reads the whole window and
 * AplicaConteudo fills it. Positions are written in twips and become pixels when a control is
 * placed.
 */
#include "customstudy/editor/frm_est_pers.h"

#include "common/enderecos.h"
#include "common/formularios.h"
#include "common/monitores_qt.h"
#include "common/preenche_cores.h"
#include "common/shell.h"
#include "customstudy/editor/biblioteca_estudos.h"
#include "customstudy/editor/compartilha_estudo.h"
#include "customstudy/editor/editor_codigo.h"
#include "customstudy/editor/figuras_editor.h"
#include "customstudy/editor/frm_est_pers_envia.h"
#include "data/pega_url.h"
#include "platform/dialogos.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"

#include <QAbstractItemView>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

namespace qv {
namespace {

// The window's designed outer size, which it never goes below, and what the
// title bar and borders take of it.
constexpr int kLarguraMinima = 12645;
constexpr int kAlturaMinima = 9675;
// Taken off the outer size, the frame leaves a client area of at least 12525 by 9165 twips.
constexpr int kMolduraLargura = 120;
constexpr int kMolduraAltura = 510;

QLabel* Rotulo(QWidget* pai, const char* nome, std::string_view texto, int esquerda, int topo) {
  auto* l = new QLabel(Q(texto), pai);
  l->setObjectName(nome);
  PoeEmTwips(l, esquerda, topo);
  return l;
}

// The light grey separator lines of the window.
void Separador(QWidget* pai, int x1, int y1, int x2, int y2) {
  auto* f = new QFrame(pai);
  // Without this the frame would not paint its Window colour.
  f->setAutoFillBackground(true);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  f->setPalette(p);
  // The separators are one twip thick, less than a pixel, so each side is raised to at least 1 or
  // the line could vanish.
  f->setGeometry(PixelsDeTwips(x1), PixelsDeTwips(y1), std::max(1, PixelsDeTwips(x2 - x1)),
                 std::max(1, PixelsDeTwips(y2 - y1)));
}

QLineEdit* CaixaNumero(QWidget* pai, const QString& nome, int maximo) {
  auto* t = new QLineEdit(pai);
  t->setObjectName(nome);
  t->setMaxLength(maximo);
  t->setAlignment(Qt::AlignCenter);
  return t;
}

// The window as the study library sees it.
class JanelaDoEditor final : public JanelaBiblioteca {
 public:
  // Refers to the window without owning it; an action that needs the adapter makes one on the
  // stack for the length of its call.
  explicit JanelaDoEditor(frmEstPers& j) : j_(j) {}
  ConteudoEditor Conteudo() const override { return j_.Conteudo(); }
  void AplicaConteudo(const ConteudoEditor& c) override { j_.AplicaConteudo(c); }
  void LimpaEditor() override { j_.LimpaEditor(); }
  void DefineNomes(const std::vector<std::string>& nomes) override { j_.DefineNomes(nomes); }
  std::string NomeEstudo() const override { return j_.NomeEstudo(); }
  void DefineNomeEstudo(const std::string& nome) override { j_.DefineNomeEstudo(nome); }
  void DefineTipoEstudo(const std::string& texto) override { j_.DefineTipoEstudo(texto); }
  void DefineValorPadraoVar(int k, int16_t valor) override { j_.DefineValorPadraoVar(k, valor); }
  void FocaEditar(int k) override { j_.FocaEditar(k); }
  void AbreAjuda() override { frmEstPers::AbreAjudaEstPers(); }

 private:
  frmEstPers& j_;
};

// The study library of the program: the files of Arquivos/Layout, the
// window's dialogs and its menus service; "Riv Uduvu" shares the study
// named in the name box.
class BibliotecaDoPrograma final : public AcoesBibliotecaEstudos {
 public:
  // `busca`: what the upload of a shared study hands PegaURL (none: the
  // library of the editor alone, whose uploads find no service).
  BibliotecaDoPrograma(ServicoMenusEstPers* menus, std::optional<ServicosBusca> busca)
      : menus_(menus), busca_(std::move(busca)) {}
  void ListaEstudos(frmEstPers& janela) override {
    JanelaDoEditor j(janela);
    // The qualifier reaches the library's free function; the bare name would stop at this class's
    // own method.
    qv::ListaEstudos(j);
  }
  void Carrega(frmEstPers& janela) override {
    JanelaDoEditor j(janela);
    CarregaEstudo(j, janela.Caixas());
  }
  void Grava(frmEstPers& janela) override {
    JanelaDoEditor j(janela);
    GravaEstudo(j, janela.Caixas(), menus_);
  }
  void Compartilha(frmEstPers& janela) override {
    DialogoEnviaQt dialogo(&janela);
    // The lambda carries its own copy of the services and so does not depend on this object.
    // Without services it answers with an empty string and makes no request.
    CompartilhaEstudo(janela.NomeEstudo(), janela.Caixas(), dialogo, [busca = busca_](const std::string& url) {
      return busca ? PegaURL(*busca, url, "1", false) : std::string();
    });
  }
  void Exclui(frmEstPers& janela) override {
    JanelaDoEditor j(janela);
    ExcluiEstudo(j, janela.Caixas());
  }
  void Exporta(frmEstPers& janela) override {
    JanelaDoEditor j(janela);
    ExportaEstudo(j, janela.Caixas());
  }
  void Importa(frmEstPers& janela) override {
    JanelaDoEditor j(janela);
    ImportaEstudo(j, janela.Caixas(), menus_);
  }

 private:
  // Not owned, and null in the library of AcoesBibliotecaPadrao; only Grava and Importa hand it
  // on.
  ServicoMenusEstPers* menus_;
  std::optional<ServicosBusca> busca_;
};

}  // namespace

AcoesBibliotecaEstudos& AcoesBibliotecaPadrao() {
  // Made on the first call and shared by all callers from then on, with neither menus nor search
  // services.
  static BibliotecaDoPrograma acoes(nullptr, std::nullopt);
  return acoes;
}

std::unique_ptr<AcoesBibliotecaEstudos> CriaBibliotecaDoPrograma(ServicoMenusEstPers& menus, const ServicosBusca& busca) {
  // Only the address of `menus` is kept, so it must outlive the library returned; `busca` is
  // copied.
  return std::make_unique<BibliotecaDoPrograma>(&menus, busca);
}

void PoeEmTwips(QWidget* w, int esquerda, int topo, int largura, int altura) {
  // A negative width asks for the widget's preferred size, measured from its font and content at
  // this moment; `altura` is then ignored.
  if (largura < 0) {
    w->adjustSize();
    w->move(PixelsDeTwips(esquerda), PixelsDeTwips(topo));
    return;
  }
  w->setGeometry(PixelsDeTwips(esquerda), PixelsDeTwips(topo), PixelsDeTwips(largura), PixelsDeTwips(altura));
}

void PintaCaixa(QWidget* caixa, bool usavel) {
  if (!caixa) return;
  caixa->setEnabled(usavel);
  QPalette p = caixa->palette();
  const QColor fundo = usavel ? QColor(Qt::white) : QColor(0xE0, 0xE0, 0xE0);
  // Qt draws from the group that matches the widget's state, so a grey set only for the active
  // group would not show once the box is disabled.
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(grupo, QPalette::Base, fundo);
    p.setColor(grupo, QPalette::Button, fundo);
  }
  caixa->setPalette(p);
}

void FocaNoFim(QLineEdit* caixa) {
  // A disabled box cannot take the focus, so it is left alone.
  if (!caixa || !caixa->isEnabled()) return;
  caixa->setFocus();
  caixa->setCursorPosition(static_cast<int>(caixa->text().size()));
}

void EscolheItem(QComboBox* lista, int indice) {
  // Index -1 is accepted and means nothing chosen; anything else outside the list is ignored.
  if (!lista || indice < -1 || indice >= lista->count()) return;
  // Qt signals only a real change of index. Choosing the current item again therefore emits the
  // signal by hand, so the connected handlers run in both cases.
  if (lista->currentIndex() == indice)
    Q_EMIT lista->currentIndexChanged(indice);
  else
    lista->setCurrentIndex(indice);
}

frmEstPers::frmEstPers(AcoesBibliotecaEstudos& acoes, Dialogos& dialogos, QWidget* dono)
    : QWidget(dono, Qt::Window), acoes_(acoes), dialogos_(dialogos) {
  setObjectName("frmEstPers");
  setWindowTitle("Estudos Personalizados: ZQ-Script");
  QFont fonte(Q(FamiliaFonte("MS Sans Serif")));
  fonte.setPixelSize(PixelsDaFonte(8.25));
  // Set before the controls exist: they inherit the font, and those sized to their content are
  // measured with it.
  setFont(fonte);
  // Has to precede the steps below, since both the connections and resizeEvent use the controls
  // without a null test.
  MontaControles();
  setMinimumSize(PixelsDeTwips(kLarguraMinima - kMolduraLargura), PixelsDeTwips(kAlturaMinima - kMolduraAltura));
  resize(minimumSize());
  LigaSinais();
  Form_Load();
}

void frmEstPers::MontaControles() {
  lblNome = Rotulo(this, "lblNome", "Nome Estudo:", 240, 165);
  cboNome = new QComboBox(this);
  cboNome->setObjectName("cboNome");
  cboNome->setEditable(true);
  cboNome->setInsertPolicy(QComboBox::NoInsert);
  PoeEmTwips(cboNome, 1920, 120, 9975, 450);
  lblInt = new QLabel("?", this);
  lblInt->setObjectName("lblInt");
  lblInt->setAlignment(Qt::AlignCenter);
  lblInt->setFrameShape(QFrame::Box);
  lblInt->setCursor(Qt::PointingHandCursor);
  lblInt->setToolTip("Ajuda");
  PoeEmTwips(lblInt, 12120, 120, 195, 195);

  Rotulo(this, "Label1", "Desenhar em:", 240, 900);
  // Radio buttons exclude one another among the children of one parent, so each group gets its own
  // frame. Placed directly in the window, a chart choice would clear the E/OU choices.
  auto* fra1 = new QFrame(this);
  fra1->setObjectName("fra1");
  PoeEmTwips(fra1, 2040, 885, 7815, 255);
  const char* graf[] = {"Gráfico Principal", "Gráfico Auxiliar"};
  for (int i = 0; i < 2; ++i) {
    optGraf[i] = new QRadioButton(Q(graf[i]), fra1);
    optGraf[i]->setObjectName(QString("optGraf%1").arg(i));
    PoeEmTwips(optGraf[i], i == 0 ? 480 : 4320, 0, 3000, 255);
  }
  // Nothing is connected yet, so optGraf_Click does not run; the level ticks are already enabled,
  // as it would leave them.
  optGraf[1]->setChecked(true);

  Rotulo(this, "lblLinhas", "Linhas", 2280, 1440);
  Rotulo(this, "lblVenda", "Marcadores", 6855, 1440);
  for (int k = 0; k < 4; ++k) {
    chkLinha[k] = new QCheckBox(QString("Programação da Linha %1").arg(k + 1), this);
    chkLinha[k]->setObjectName(QString("chkLinha%1").arg(k));
    PoeEmTwips(chkLinha[k], 240, 1920 + 480 * k, 3885, 350);
    cmdEdit[k] = new QPushButton("EDITAR", this);
    cmdEdit[k]->setObjectName(QString("cmdEdit%1").arg(k));
    PoeEmTwips(cmdEdit[k], 4080, 1920 + 480 * k, 1215, 400);
    cmdEdit[k]->setEnabled(false);
  }
  const char* niveis[] = {"Linha Sobre-Compra", "Linha Sobre-Venda", "Linha Zero"};
  for (int k = 0; k < 3; ++k) {
    chkSCV[k] = new QCheckBox(Q(niveis[k]), this);
    chkSCV[k]->setObjectName(QString("chkSCV%1").arg(k));
    PoeEmTwips(chkSCV[k], 5760, 1920 + 480 * k, 3600, 255);
    txtSCV[k] = CaixaNumero(this, QString("txtSCV%1").arg(k), 5);
    PoeEmTwips(txtSCV[k], 8760, 1920 + 480 * k, 885, 435);
    // The levels start unticked, so their boxes start grey and disabled.
    PintaCaixa(txtSCV[k], false);
  }
  chkEscada = new QCheckBox("Linha Estilo Escada", this);
  chkEscada->setObjectName("chkEscada");
  PoeEmTwips(chkEscada, 5760, 3360, 3600, 255);

  // Each entry holds the address of a member, which the loop fills. The order must match
  // `nomesBotoes`, and it is also the order on screen: tops run from 960 to 3360 in steps of 600.
  const std::pair<QPushButton**, const char*> botoes[] = {
      {&cmdGravar, "Gravar"}, {&cmdComp, "Riv Uduvu"}, {&cmdExcluir, "Excluir"},
      {&cmdExport, "Exportar"}, {&cmdImport, "Importar"}};
  const char* nomesBotoes[] = {"cmdGravar", "cmdComp", "cmdExcluir", "cmdExport", "cmdImport"};
  for (int i = 0; i < 5; ++i) {
    *botoes[i].first = new QPushButton(Q(botoes[i].second), this);
    (*botoes[i].first)->setObjectName(nomesBotoes[i]);
    PoeEmTwips(*botoes[i].first, 10200, 960 + 600 * i, 2000, 500);
  }

  Separador(this, 120, 720, 12360, 721);
  Separador(this, 120, 1320, 9840, 1321);
  Separador(this, 120, 3960, 12360, 3961);
  Separador(this, 720, 5760, 12120, 5761);
  Separador(this, 720, 7200, 12120, 7201);
  Separador(this, 5520, 1440, 5521, 3840);
  Separador(this, 9960, 840, 9961, 3840);

  MontaRegras();

  lblFlag = Rotulo(this, "lblFlag", "Tipo de Estudo", 120, 8640);
  // The text changes later with the study type, and a label placed this way does not resize itself
  // to fit.
  lblFlag->setFixedSize(PixelsDeTwips(1710), PixelsDeTwips(315));

  MontaFrameEdicao();
}

void frmEstPers::MontaRegras() {
  Rotulo(this, "Label2", "Regras de Operação (Compra e Venda)", 3690, 4080);
  Rotulo(this, "Label3", "Compra:", 720, 4680);
  Rotulo(this, "Label7", "Venda:", 720, 6060);
  Rotulo(this, "Label9", "Indefinido:", 720, 7500);
  // Two rules to a group: 0 and 1 for Compra, 2 and 3 for Venda, 4 and 5 for Indefinido. Each
  // group's E/OU frame fits between its two rows, as 5080 does between 4620 and 5280.
  constexpr int topos[] = {4620, 5280, 6000, 6660, 7440, 8100};
  // These texts are data as well as labels: Conteudo hands out the text shown and AplicaConteudo
  // looks it up exactly. After a change of wording, a rule kept with the old text would find no
  // item and show nothing chosen.
  const char* operadores[] = {"> (Maior)", ">= (Maior ou Igual)", "= (Igual)",
                              "<= (Menor ou Igual)", "< (Menor)", "<> (Diferente)"};
  const char* operandos[] = {"Linha 1", "Linha 2", "Linha 3", "Linha 4",
                             "Linha SC", "Linha SV", "Linha Zero", "Número"};
  for (int i = 0; i < 6; ++i) {
    const int t = topos[i];
    auto* quando = Rotulo(this, "Label4", "Quando", 2880, t + 60);
    quando->setObjectName(QString("Label4%1").arg(i));
    cboLinhas[i] = new QComboBox(this);
    cboLinhas[i]->setObjectName(QString("cboLinhas%1").arg(i));
    for (int n = 1; n <= 4; ++n) cboLinhas[i]->addItem(QString("Linha %1").arg(n));
    PoeEmTwips(cboLinhas[i], 4080, t, 1500, 435);
    Rotulo(this, "Label5", "for", 5640, t + 60)->setObjectName(QString("Label5%1").arg(i));
    cboOperador[i] = new QComboBox(this);
    cboOperador[i]->setObjectName(QString("cboOperador%1").arg(i));
    for (const char* o : operadores) cboOperador[i]->addItem(Q(o));
    PoeEmTwips(cboOperador[i], 6120, t, 1580, 435);
    AjustaLarguraCombo(cboOperador[i], 150);
    Rotulo(this, "Label6", "do que", 7800, t + 60)->setObjectName(QString("Label6%1").arg(i));
    cboLinhasSCV[i] = new QComboBox(this);
    cboLinhasSCV[i]->setObjectName(QString("cboLinhasSCV%1").arg(i));
    for (const char* o : operandos) cboLinhasSCV[i]->addItem(Q(o));
    PoeEmTwips(cboLinhasSCV[i], 8760, t, 2000, 435);
    txtNum[i] = CaixaNumero(this, QString("txtNum%1").arg(i), 5);
    PoeEmTwips(txtNum[i], 10800, t, 1245, 435);
    PintaCaixa(txtNum[i], false);
    // Qt selects the first item added to an empty list, but a rule has to start with nothing
    // chosen.
    for (QComboBox* c : {cboLinhas[i], cboOperador[i], cboLinhasSCV[i]}) c->setCurrentIndex(-1);
  }
  const std::pair<QRadioButton**, const char*> grupos[] = {
      {optOperC, "optOperC"}, {optOperV, "optOperV"}, {optOperI, "optOperI"}};
  constexpr int toposGrupo[] = {5080, 6420, 7860};
  for (int g = 0; g < 3; ++g) {
    auto* f = new QFrame(this);
    f->setObjectName(QString("Frame%1").arg(g + 1));
    PoeEmTwips(f, 2400, toposGrupo[g], 1335, 255);
    for (int o = 0; o < 2; ++o) {
      // Index 0 is E and index 1 is OU; Conteudo and AplicaConteudo both rely on this order.
      grupos[g].first[o] = new QRadioButton(o == 0 ? "E" : "OU", f);
      grupos[g].first[o]->setObjectName(QString("%1%2").arg(grupos[g].second).arg(o));
      PoeEmTwips(grupos[g].first[o], o == 0 ? 0 : 720, 0, 615, 255);
    }
    grupos[g].first[0]->setChecked(true);
  }
}

void frmEstPers::CarregaEstilo() {
  AjustaLarguraCombo(cboEstilo, 102);
  // The items have a picture and no text, so the choice travels in the user data: "A0" for the
  // solid line up to "A4" for dash-dot-dot.
  for (int n = 1; n <= 5; ++n) cboEstilo->addItem(FiguraEstiloLinha(n - 1), QString(), QString("A%1").arg(n - 1));
}

void frmEstPers::CarregaEspessura() {
  AjustaLarguraCombo(cboEspessura, 102);
  // Here the data starts at 1, so the item at index 0 carries "A1", one pixel wide.
  for (int n = 1; n <= 4; ++n) cboEspessura->addItem(FiguraEspessuraLinha(n), QString(), QString("A%1").arg(n));
}

void frmEstPers::Form_Load() {
  {
    // Filling the lists is not a choice of a line's colour, style or width.
    const QSignalBlocker b1(cboCor), b2(cboEstilo), b3(cboEspessura);
    PreencheCores(cboCor);
    // The colour list offers neither "Branco" nor "Preto": the third item,
    // twice.
    cboCor->removeItem(2);
    cboCor->removeItem(2);
    CarregaEstilo();
    CarregaEspessura();
    // Still under the blockers, so undoing Qt's automatic first choice is silent too.
    for (QComboBox* c : {cboCor, cboEstilo, cboEspessura}) c->setCurrentIndex(-1);
  }
  // Runs after the blockers have ended and with the signals connected; DefineNomes does its own
  // blocking when the names arrive.
  acoes_.ListaEstudos(*this);
}

void frmEstPers::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The edit frame and the code box follow the window; everything else
  // keeps its place. Sizes are of the outer window, as designed.
  const int largura = static_cast<int>(TwipsDePixels(width())) + kMolduraLargura;
  const int altura = static_cast<int>(TwipsDePixels(height())) + kMolduraAltura;
  // At the minimum outer size of 12645 by 9675 the frame gets 12495 by 8735 twips, the code box
  // 12270 by 5030, and lblEND stands at 8255 within the frame. The subtractions here and below
  // must follow any change to the frame's layout.
  const int altFrame = altura - 940;
  const int largFrame = largura - 150;
  fraEdit->resize(PixelsDeTwips(largFrame), PixelsDeTwips(altFrame));
  lblEND->move(lblEND->x(), PixelsDeTwips(altFrame - 480));
  rtbFunc->resize(PixelsDeTwips(largFrame - 225), PixelsDeTwips(altFrame - 3705));
}

void frmEstPers::optGraf_Click(int Index) {
  // The levels can be used only with the auxiliary chart. Choosing the main chart greys them but
  // keeps their ticks and texts, so switching back brings the ticked boxes to life again.
  const bool auxiliar = Index == 1;
  for (int k = 0; k < 3; ++k) {
    chkSCV[k]->setEnabled(auxiliar);
    if (!auxiliar)
      PintaCaixa(txtSCV[k], false);
    else if (chkSCV[k]->isChecked())
      PintaCaixa(txtSCV[k], true);
  }
}

void frmEstPers::chkVAR_Click(int Index) {
  if (chkVAR[Index]->isChecked()) {
    PintaCaixa(txtVAR[Index], true);
    // Ticking proposes the study's default and unticking empties the box; ValorPadraoVar itself is
    // not changed here.
    txtVAR[Index]->setText(QString::number(ValorPadraoVar[static_cast<size_t>(Index)]));
    FocaNoFim(txtVAR[Index]);
  } else {
    txtVAR[Index]->clear();
    PintaCaixa(txtVAR[Index], false);
  }
}

void frmEstPers::LigaSinais() {
  // `activated` comes only from the user's choice, so names filled in or set by code do not load a
  // study.
  connect(cboNome, &QComboBox::activated, this, [this](int) { acoes_.Carrega(*this); });
  connect(cmdGravar, &QPushButton::clicked, this, [this] { acoes_.Grava(*this); });
  connect(cmdComp, &QPushButton::clicked, this, [this] { acoes_.Compartilha(*this); });
  connect(cmdExcluir, &QPushButton::clicked, this, [this] { acoes_.Exclui(*this); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { acoes_.Exporta(*this); });
  connect(cmdImport, &QPushButton::clicked, this, [this] { acoes_.Importa(*this); });
  for (int i = 0; i < 2; ++i)
    connect(optGraf[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
      // Switching charts toggles both buttons; only the one that became checked acts, so the
      // handler runs once.
      if (marcado) optGraf_Click(i);
    });
  for (int k = 0; k < 4; ++k) {
    // `toggled` also answers setChecked, so AplicaConteudo and LimpaEditor set off these handlers
    // whenever they change a tick.
    connect(chkLinha[k], &QCheckBox::toggled, this, [this, k] { chkLinha_Click(k); });
    connect(cmdEdit[k], &QPushButton::clicked, this, [this, k] { cmdEdit_Click(k); });
    connect(chkVAR[k], &QCheckBox::toggled, this, [this, k] { chkVAR_Click(k); });
  }
  for (int k = 0; k < 3; ++k) {
    connect(chkSCV[k], &QCheckBox::toggled, this, [this, k] { chkSCV_Click(k); });
    // A line edit has no click signal, so clicks on these boxes are picked up in eventFilter.
    txtSCV[k]->installEventFilter(this);
  }
  for (int i = 0; i < 6; ++i) {
    // Unlike `activated`, this signal also follows changes made by code, which is why
    // AplicaConteudo writes a rule's number only after its lists.
    connect(cboLinhas[i], &QComboBox::currentIndexChanged, this, [this, i] { cboLinhas_Click(i); });
    connect(cboLinhasSCV[i], &QComboBox::currentIndexChanged, this, [this, i] { cboLinhasSCV_Click(i); });
    cboLinhas[i]->installEventFilter(this);
    txtNum[i]->installEventFilter(this);
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(txtLinha, &QLineEdit::textChanged, this, [this] { txtLinha_Change(); });
  connect(cboEstilo, &QComboBox::currentIndexChanged, this, [this] { cboEstilo_Click(); });
  connect(cboCampos, &QComboBox::currentIndexChanged, this, [this] { cboCampos_Click(); });
  connect(cboMM, &QComboBox::currentIndexChanged, this, [this] { cboMM_Click(); });
  connect(cmdOper, &QPushButton::clicked, this, [this] { cmdOper_Click(); });
  txtPer->installEventFilter(this);
  lblInt->installEventFilter(this);
}

bool frmEstPers::eventFilter(QObject* alvo, QEvent* e) {
  // Clicks are only observed: the event still goes on to the control, which places its caret as
  // usual.
  if (e->type() == QEvent::MouseButtonRelease) {
    for (int k = 0; k < 3; ++k)
      if (alvo == txtSCV[k]) txtSCV_Click(k);
    for (int i = 0; i < 6; ++i)
      if (alvo == txtNum[i]) txtNum_Click(i);
    if (alvo == txtPer) txtPer_Click();
    if (alvo == lblInt) AbreAjudaEstPers();
  }
  if (e->type() == QEvent::KeyPress) {
    for (int i = 0; i < 6; ++i)
      if (alvo == cboLinhas[i] && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape runs the same handler that LimpaEditor calls for each rule, and returning true
        // keeps the key from the list itself.
        cboLinhas_KeyPress(i);
        return true;
      }
  }
  return QWidget::eventFilter(alvo, e);
}

void frmEstPers::AbreAjudaEstPers() { ExecutaShell(SitePrincipal() + "/ajuda/ajuda.asp?id=43", "Open", "0", 1); }

ConteudoEditor frmEstPers::Conteudo() const {
  ConteudoEditor c;
  c.nome = cboNome->currentText().toStdString();
  c.tipo = lblFlag->text().toStdString();
  c.ValorPadraoVar = ValorPadraoVar;
  // The definition comes from the stored copy of each line; the controls of the edit frame are not
  // read here.
  for (size_t k = 0; k < 4; ++k) c.linhas[k] = {chkLinha[k]->isChecked(), definicaoLinha_[k]};
  c.graficoPrincipal = optGraf[0]->isChecked();
  for (size_t k = 0; k < 3; ++k) c.niveis[k] = {chkSCV[k]->isChecked(), txtSCV[k]->text().toStdString()};
  c.escada = chkEscada->isChecked();
  for (size_t i = 0; i < 6; ++i) {
    // A list with nothing chosen gives an empty text, which AplicaConteudo turns back into index
    // -1.
    c.regras[i].linha = cboLinhas[i]->currentText().toStdString();
    c.regras[i].operador = cboOperador[i]->currentText().toStdString();
    c.regras[i].operando = cboLinhasSCV[i]->currentText().toStdString();
    c.regras[i].numero = txtNum[i]->text().toStdString();
  }
  QRadioButton* const* grupos[] = {optOperC, optOperV, optOperI};
  for (size_t g = 0; g < 3; ++g)
    c.juncoes[g] = grupos[g][1]->isChecked() ? JuncaoRegras::OU : JuncaoRegras::E;
  return c;
}

// Setting ticks and lists fires their handlers, so each stored value that a handler may overwrite
// is written after the control that triggers it. `c.nome` is not applied; the name box has its own
// setter.
void frmEstPers::AplicaConteudo(const ConteudoEditor& c) {
  lblFlag->setText(Q(c.tipo));
  optGraf[c.graficoPrincipal ? 0 : 1]->setChecked(true);
  ValorPadraoVar = c.ValorPadraoVar;
  for (size_t k = 0; k < 4; ++k) {
    chkLinha[k]->setChecked(c.linhas[k].marcada);
    // Written after the tick, so the stored definition has the last word whatever the toggle
    // handler does.
    definicaoLinha_[k] = c.linhas[k].definicao;
  }
  // A level's tick proposes its default value; the stored one comes after.
  for (size_t k = 0; k < 3; ++k) {
    chkSCV[k]->setChecked(c.niveis[k].marcado);
    if (c.niveis[k].marcado) txtSCV[k]->setText(Q(c.niveis[k].texto));
  }
  chkEscada->setChecked(c.escada);
  QRadioButton* const* grupos[] = {optOperC, optOperV, optOperI};
  for (size_t g = 0; g < 3; ++g) grupos[g][c.juncoes[g] == JuncaoRegras::OU ? 1 : 0]->setChecked(true);
  for (size_t i = 0; i < 6; ++i) {
    const RegraDoEditor& r = c.regras[i];
    // Here "Linha 3" gives index 2, and a text that is not in the list gives -1, which leaves
    // nothing chosen. EscolheItem also makes the handler run when the index stays the same.
    EscolheItem(cboLinhas[i], cboLinhas[i]->findText(Q(r.linha), Qt::MatchExactly | Qt::MatchCaseSensitive));
    EscolheItem(cboOperador[i], cboOperador[i]->findText(Q(r.operador), Qt::MatchExactly | Qt::MatchCaseSensitive));
    EscolheItem(cboLinhasSCV[i],
                cboLinhasSCV[i]->findText(Q(r.operando), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The operand "Número" proposes "0"; the stored number comes after.
    if (cboLinhasSCV[i]->currentText() == "Número") txtNum[i]->setText(Q(r.numero));
  }
}

void frmEstPers::LimpaEditor() {
  ValorPadraoVar = {};
  optGraf[1]->setChecked(true);
  for (size_t k = 0; k < 4; ++k) {
    chkLinha[k]->setChecked(false);
    definicaoLinha_[k].clear();
  }
  for (QCheckBox* c : chkSCV) c->setChecked(false);
  // The rules are reset through the handler of the Escape key, so both ways of emptying a rule
  // stay the same.
  for (int i = 0; i < 6; ++i) cboLinhas_KeyPress(i);
  // With the frame hidden, LinhaEmEdicao answers -1.
  fraEdit->hide();
  lblFlag->setText("Tipo de Estudo");
}

void frmEstPers::DefineNomes(const std::vector<std::string>& nomes) {
  // Emptying and refilling the list would otherwise signal every change of the current item.
  const QSignalBlocker bloqueio(cboNome);
  cboNome->clear();
  for (const auto& n : nomes) cboNome->addItem(Q(n));
  cboNome->setCurrentIndex(-1);
  // The box is editable, so its typed text is emptied as well as its choice.
  cboNome->setEditText(QString());
}

std::vector<std::string> frmEstPers::Nomes() const {
  std::vector<std::string> r;
  for (int i = 0; i < cboNome->count(); ++i) r.push_back(cboNome->itemText(i).toStdString());
  return r;
}

std::string frmEstPers::NomeEstudo() const { return cboNome->currentText().toStdString(); }

void frmEstPers::DefineNomeEstudo(const std::string& nome) { cboNome->setEditText(Q(nome)); }

void frmEstPers::DefineTipoEstudo(const std::string& texto) { lblFlag->setText(Q(texto)); }

void frmEstPers::DefineValorPadraoVar(int k, int16_t valor) {
  // An index outside 0 to 3 is ignored.
  if (k >= 0 && k < 4) ValorPadraoVar[static_cast<size_t>(k)] = valor;
}

void frmEstPers::FocaEditar(int k) {
  if (k >= 0 && k < 4) cmdEdit[k]->setFocus();
}

// isHidden asks about the frame alone; isVisible would also be false while the whole window is not
// shown. The result is -1 when no line is being edited.
int frmEstPers::LinhaEmEdicao() const { return !fraEdit->isHidden() ? fraEditTag_ : -1; }

frmEstPers& MostraFrmEstPers(QWidget* dono, ServicoMenusEstPers& menus, Dialogos& dialogos,
                             const ServicosBusca& busca) {
  // Turns null by itself when the window is deleted, so the next call builds a new one. While a
  // window is open, the call only brings it forward and its other arguments go unused.
  static QPointer<frmEstPers> aberto;
  if (!aberto) {
    // Closing discards the window; the next opening starts it afresh. Its
    // library lives as long as it does.
    std::shared_ptr<AcoesBibliotecaEstudos> acoes = CriaBibliotecaDoPrograma(menus, busca);
    aberto = new frmEstPers(*acoes, dialogos, dono);
    // The lambda does nothing, but its copy of `acoes` keeps the library alive: the local pointer
    // ends with this block, and the window holds only a reference. `destroyed` is sent from
    // QObject's destructor, after the window's own has run.
    QObject::connect(aberto.data(), &QObject::destroyed, [acoes] {});
    // Without this, closing would only hide the window, and the next call would show it again with
    // its old content.
    aberto->setAttribute(Qt::WA_DeleteOnClose);
  }
  aberto->show();
  aberto->raise();
  aberto->activateWindow();
  return *aberto;
}

}  // namespace qv
