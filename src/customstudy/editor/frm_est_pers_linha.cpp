// The line-edit frame of the custom-study editor: programming one of the
// study's four lines (name, template or own code, colour, style, width) and
// the insertion buttons of its code box.
#include "customstudy/editor/frm_est_pers.h"

#include "common/monitores_qt.h"
#include "customstudy/editor/botao_legenda_quebrada.h"
#include "customstudy/editor/editor_codigo.h"
#include "customstudy/editor/figuras_editor.h"
#include "customstudy/textos_formula.h"
#include "customstudy/verifica_formula.h"
#include "platform/dialogos.h"
#include "platform/fontes.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <optional>

namespace qv {
namespace {

// Line types; the templates write the function of their row.
constexpr const char* kTipos[] = {"Média Móvel Simples", "Média Móvel Exponencial", "Desvio Padrão Simples",
                                  "Máxima em Intervalo", "Mínima em Intervalo", "Valor Passado", "Função"};
// Indexed by a type's position in kTipos, so the two lists must keep the same order. "Função" has
// no entry here, because AplicaModeloLinha leaves for kFuncao before it reads a prefix.
constexpr const char* kPrefixoModelo[] = {"MMS[", "MME[", "DVS[", "MAX[", "MIN[", "PAS["};
// The position of "Função" in kTipos. Template types are stored in a line definition by their
// index, so a type put in the middle would change both this number and what saved definitions
// mean.
constexpr int kFuncao = 6;

// Price fields; a line may also be computed over the lines before it.
constexpr const char* kCampos[] = {"Fe_A - Fechamento", "Ab_A - Abertura", "Ma_A - Máxima",
                                   "Mi_A - Mínima", "Vo_A - Volume Qtde Papel", "Ne_A - Nº Negócios",
                                   "RS_A - Volume R$", "L1_A - Linha1", "L2_A - Linha2", "L3_A - Linha3"};

struct BotaoFuncao {
  const char* legenda;
  const char* insere;
};
// The builder loop takes eight entries by index, so the length of this table and that loop must
// change together.
constexpr BotaoFuncao kFuncoes[] = {
    {"Média Móvel Simples", "MMS[Fe_A; Var1]"}, {"Média Móvel Exponencial", "MME[Fe_A; Var1]"},
    {"Desvio Padrão Simples", "DVS[Fe_A; Var1]"}, {"Máxima em Intervalo", "MAX[Fe_A; Var1]"},
    {"Mínima em Intervalo", "MIN[Fe_A; Var1]"}, {"Valor Passado", "PAS[Fe_A; Var1]"},
    {"Barra da Máxima Passada", "MAP[Fe_A; Var1]"}, {"Barra da Mínima Passada", "MIP[Fe_A; Var1]"}};

// The name buttons by index: caption and tooltip; each inserts the first
// four characters of its caption.
struct BotaoNome {
  const char* legenda;
  const char* dica;
};
// The order here is the order of the buttons in the rows. The builder loop reads 26 entries, so
// adding or removing a name means changing its bound too.
constexpr BotaoNome kNomes[] = {
    {"Fe_A - Fech Hoje", "Fechamento de Hoje"}, {"Fe_B - Fech Ontem", "Fechamento de Ontem"},
    {"VAR1", "Variável 1"}, {"VAR3", "Variável 3"}, {"VAR2", "Variável 2"}, {"VAR4", "Variável 4"},
    {"Ab_A - Abert Hoje", "Abertura de Hoje"}, {"Ab_B - Abert Ontem", "Abertura de Ontem"},
    {"Ma_A - Max Hoje", "Máxima de Hoje"}, {"Ma_B - Max Ontem", "Máxima de Ontem"},
    {"Mi_A - Min Hoje", "Mínima de Hoje"}, {"Mi_B - Min Ontem", "Mínima de Ontem"},
    {"Vo_A - Vol Hoje", "Volume (Qtde Papel) de Hoje"}, {"Vo_B - Vol Ontem", "Volume (Qtde Papel) de Ontem"},
    {"Ne_A - Neg Hoje", "Nº Negócios de Hoje"}, {"Ne_B - Neg Ontem", "Nº Negócios de Ontem"},
    {"RS_A - R$ Hoje", "Volume (R$) de Hoje"}, {"RS_B - R$ Ontem", "Volume (R$) de Ontem"},
    {"L1_A - Linha 1 Hoje", "Linha 1 de Hoje"}, {"L1_B - Linha 1 Ontem", "Linha 1 de Ontem"},
    {"L2_A - Linha 2 Hoje", "Linha 2 de Hoje"}, {"L2_B - Linha 2 Ontem", "Linha 2 de Ontem"},
    {"L3_A - Linha 3 Hoje", "Linha 3 de Hoje"}, {"L3_B - Linha 3 Ontem", "Linha 3 de Ontem"},
    {"L4_A - Linha 4 Hoje", "Linha 4 de Hoje"}, {"L4_B - Linha 4 Ontem", "Linha 4 de Ontem"}};

// A number rounded (halves to the even neighbour) when it fits a variable.
std::optional<int16_t> ValorVariavel(const QString& texto) {
  const std::optional<double> v = LeNumero(texto.toStdString());
  if (!v) return std::nullopt;
  // Rounding comes before the range test, so 32767.4 becomes 32767 and fits, while 32767.5 goes to
  // 32768 and gives no value. 2.5 gives 2.
  const double r = ArredondaMeioPar(*v);
  if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int> Inteiro(const std::string& s) {
  const std::optional<long long> v = LeInteiro(s);
  // A number too large for an int gives none instead of wrapping round, so callers can compare the
  // result with a list's count directly.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

// The value of one part of a line definition: from the part's first
// marker on, every marker taken out, up to the next colon.
std::string ParteDefinicao(const std::string& def, const std::string& marcador) {
  // For ":Linha:Teste:Tipo:0_5_1:Func:..." and the marker ":Tipo:", the rest begins as
  // "0_5_1:Func:..." once the marker is out, and the cut at the next colon gives "0_5_1". A
  // missing marker gives an empty text, as an empty part does.
  const size_t ini = def.find(marcador);
  if (ini == std::string::npos) return {};
  std::string resto = def.substr(ini);
  for (size_t p = resto.find(marcador); p != std::string::npos; p = resto.find(marcador, p))
    resto.erase(p, marcador.size());
  const size_t doisPontos = resto.find(':');
  return doisPontos == std::string::npos ? resto : resto.substr(0, doisPontos);
}

// The digit of a picture list's key ("A0" gives "0"); empty when none is chosen.
std::string DigitoChave(const QComboBox* lista) {
  QString chave = lista->currentData().toString();
  if (chave.startsWith('A')) chave.remove(0, 1);
  return chave.toStdString();
}

}  // namespace

// Builds the frame once and leaves it hidden; cmdEdit_Click fills it for a line and shows it. The
// controls have the frame or its group box as parent, so Qt deletes them with it. Apart from the
// insertion buttons, no signal is connected here.
void frmEstPers::MontaFrameEdicao() {
  fraEdit = new QFrame(this);
  fraEdit->setObjectName("fraEdit");
  fraEdit->setFrameShape(QFrame::Box);
  fraEdit->setAutoFillBackground(true);
  PoeEmTwips(fraEdit, 120, 7560, 12240, 8400);
  fraEdit->hide();

  auto* lblNomeLin = new QLabel("Linha:", fraEdit);
  lblNomeLin->setObjectName("lblNomeLin");
  PoeEmTwips(lblNomeLin, 120, 285);
  txtLinha = new QLineEdit(fraEdit);
  txtLinha->setObjectName("txtLinha");
  txtLinha->setMaxLength(25);
  PoeEmTwips(txtLinha, 760, 240, 2475, 375);

  auto* lblTipo = new QLabel("Tipo:", fraEdit);
  lblTipo->setObjectName("lblTipo");
  PoeEmTwips(lblTipo, 3360, 285);
  cboMM = new QComboBox(fraEdit);
  cboMM->setObjectName("cboMM");
  for (const char* t : kTipos) cboMM->addItem(Q(t));
  // Qt selects the first item when an empty list receives one, so the choice is taken back here. A
  // negative index is what AplicaModeloLinha reads as no type.
  cboMM->setCurrentIndex(-1);
  PoeEmTwips(cboMM, 3960, 240, 2535, 375);

  auto* label10 = new QLabel("de", fraEdit);
  label10->setObjectName("Label10");
  PoeEmTwips(label10, 6600, 285);
  txtPer = new QLineEdit(fraEdit);
  txtPer->setObjectName("txtPer");
  txtPer->setMaxLength(5);
  PoeEmTwips(txtPer, 6960, 240, 435, 375);
  auto* label8 = new QLabel("períodos de", fraEdit);
  label8->setObjectName("Label8");
  PoeEmTwips(label8, 7440, 285);
  cboCampos = new QComboBox(fraEdit);
  cboCampos->setObjectName("cboCampos");
  PoeEmTwips(cboCampos, 8640, 240, 2295, 375);

  cmdOK = new QPushButton("OK", fraEdit);
  cmdOK->setObjectName("cmdOK");
  PoeEmTwips(cmdOK, 11040, 240, 1095, 375);
  cmdCancel = new QPushButton("Cancela", fraEdit);
  cmdCancel->setObjectName("cmdCancel");
  PoeEmTwips(cmdCancel, 11040, 600, 1095, 375);

  for (int k = 0; k < 4; ++k) {
    chkVAR[k] = new QCheckBox(QString("Var %1").arg(k + 1), fraEdit);
    chkVAR[k]->setObjectName(QString("chkVAR%1").arg(k));
    PoeEmTwips(chkVAR[k], 120, 1200 + 360 * k, 795, 350);
    // The variable boxes start closed, and AplicaModeloLinha opens them only for the type
    // "Função", because a template uses just the one variable of its line's number.
    chkVAR[k]->setEnabled(false);
    txtVAR[k] = new QLineEdit(fraEdit);
    txtVAR[k]->setObjectName(QString("txtVAR%1").arg(k));
    txtVAR[k]->setMaxLength(5);
    txtVAR[k]->setAlignment(Qt::AlignCenter);
    PoeEmTwips(txtVAR[k], 1020, 1200 + 360 * k, 450, 375);
    PintaCaixa(txtVAR[k], false);
  }

  // Each row gives the label's name, caption and top, then the list's left edge, the member that
  // receives it and its width. Through the pointer the loop creates the members themselves;
  // nomesListas must follow the same row order.
  const std::tuple<const char*, const char*, int, int, QComboBox**, int> listas[] = {
      {"Label11", "Cor da Linha:", 1275, 2880, &cboCor, 1920},
      {"Label12", "Estilo da Linha:", 1755, 3240, &cboEstilo, 1545},
      {"Label13", "Espessura da Linha:", 2235, 3240, &cboEspessura, 1545}};
  const char* nomesListas[] = {"cboCor", "cboEstilo", "cboEspessura"};
  int n = 0;
  for (const auto& [nome, texto, topo, esquerda, lista, largura] : listas) {
    auto* l = new QLabel(Q(texto), fraEdit);
    l->setObjectName(nome);
    PoeEmTwips(l, 1635, topo);
    *lista = new QComboBox(fraEdit);
    (*lista)->setObjectName(nomesListas[n++]);
    (*lista)->setIconSize(QSize(kLarguraFiguraLinha, kAlturaFiguraLinha));
    // The list stands 75 twips above its caption's top, so the rows at 1275, 1755 and 2235 put
    // their lists at 1200, 1680 and 2160.
    PoeEmTwips(*lista, esquerda, topo - 75, largura, 375);
    // A caption that would run under its list is drawn a little smaller.
    const QRect espaco(0, 0, PixelsDeTwips(esquerda) - l->x() - 2, l->height());
    if (l->width() > espaco.width()) {
      l->setFont(FonteQueCabe(l->text(), l->font(), espaco, BotaoLegendaQuebrada::kMenorFonte));
      l->adjustSize();
    }
  }
  // Replaces the line-picture size the loop gave to all three lists, so it has to come after the
  // loop.
  cboCor->setIconSize(QSize(16, 16));

  fraVar = new QGroupBox("Funções Pré-Carregadas (clique para inserir no código)", fraEdit);
  fraVar->setObjectName("fraVar");
  PoeEmTwips(fraVar, 4920, 960, 7200, 2025);
  // Five rows of seven buttons; each button as wide as its caption needs
  // on two lines, the rest of the row shared in the same proportion.
  auto* colunas = new QVBoxLayout(fraVar);
  colunas->setContentsMargins(1, 1, 1, 1);
  colunas->setSpacing(0);
  QFont pequena = font();
  pequena.setPixelSize(PixelsDaFonte(6.75));
  QHBoxLayout* fila = nullptr;
  int posicao = 0;
  // Each seventh call opens a new row: the 8 function buttons, the operator button and the 26
  // names make 35, so calls 0, 7, 14, 21 and 28 do it. The captures by reference are sound because
  // the lambda is only used inside this method.
  auto poeNaFila = [&](QPushButton* b) {
    if (posicao++ % 7 == 0) {
      fila = new QHBoxLayout;
      fila->setSpacing(1);
      colunas->addLayout(fila, 1);
    }
    b->setFont(pequena);
    // With the size hints ignored, the stretch given to addWidget alone decides how a row is
    // divided among its buttons.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    fila->addWidget(b, LarguraEmDuasLinhas(b->text(), pequena) + 6);
  };
  for (int i = 0; i < 8; ++i) {
    cmdFU[i] = new BotaoLegendaQuebrada(Q(kFuncoes[i].legenda), fraVar);
    cmdFU[i]->setObjectName(QString("cmdFU%1").arg(i));
    cmdFU[i]->setToolTip(Q(kFuncoes[i].legenda));
    const std::string texto = kFuncoes[i].insere;
    // The text is captured by copy because the click comes long after the loop. rtbFunc is created
    // further down, which does no harm: the lambda reads the member when it is clicked.
    connect(cmdFU[i], &QPushButton::clicked, this, [this, texto] { rtbFunc->Insere(texto); });
    poeNaFila(cmdFU[i]);
  }
  cmdOper = new BotaoLegendaQuebrada("Operações Matemáticas + - * / ^", fraVar);
  cmdOper->setObjectName("cmdOper");
  cmdOper->setToolTip(cmdOper->text());
  poeNaFila(cmdOper);
  for (int i = 0; i < 26; ++i) {
    cmdVar[i] = new BotaoLegendaQuebrada(Q(kNomes[i].legenda), fraVar);
    cmdVar[i]->setObjectName(QString("cmdVar%1").arg(i));
    cmdVar[i]->setToolTip(Q(kNomes[i].dica));
    // "Fe_A - Fech Hoje" gives "Fe_A", and "VAR1" is taken whole. substr counts bytes, so the
    // first four characters of a caption must stay plain ASCII.
    const std::string texto = std::string(kNomes[i].legenda).substr(0, 4);
    connect(cmdVar[i], &QPushButton::clicked, this, [this, texto] { rtbFunc->Insere(texto); });
    poeNaFila(cmdVar[i]);
  }

  Label14 = new QLabel("Function Func()        --   ZQ-Script (VBScript + Formulas)", fraEdit);
  Label14->setObjectName("Label14");
  PoeEmTwips(Label14, 120, 3000);
  rtbFunc = new EditorCodigo(fraEdit);
  rtbFunc->setObjectName("rtbFunc");
  rtbFunc->setLineWrapMode(QTextEdit::NoWrap);
  PoeEmTwips(rtbFunc, 120, 3240, 12015, 4935);
  lblEND = new QLabel("End Function", fraEdit);
  lblEND->setObjectName("lblEND");
  PoeEmTwips(lblEND, 120, 8160);
}

// Opens or closes the line's edit button with its tick. Unticking leaves definicaoLinha_ alone, so
// ticking the line again and editing it finds the earlier definition.
void frmEstPers::chkLinha_Click(int Index) {
  if (chkLinha[Index]->isChecked()) {
    cmdEdit[Index]->setEnabled(true);
    return;
  }
  cmdEdit[Index]->setEnabled(false);
  // A line out of the study cannot be named by a rule.
  const QString linha = QString("Linha %1").arg(Index + 1);
  // Both sides of the six rules are compared by item text, so the lists must spell a line exactly
  // as "Linha 1" to "Linha 4" for the choice to be cleared.
  for (int i = 0; i < 6; ++i) {
    if (cboLinhas[i]->currentText() == linha) cboLinhas[i]->setCurrentIndex(-1);
    if (cboLinhasSCV[i]->currentText() == linha) cboLinhasSCV[i]->setCurrentIndex(-1);
  }
}

void frmEstPers::MontaCampos(int linha) {
  // Rebuilding the list is not a choice of a field.
  const QSignalBlocker bloqueio(cboCampos);
  cboCampos->clear();
  const int quantos = 7 + std::max(0, std::min(linha, 4) - 1);
  for (int i = 0; i < quantos; ++i) cboCampos->addItem(Q(kCampos[i]));
  cboCampos->setCurrentIndex(-1);
}

// Fills the frame from the line's stored definition, or with defaults for a line that has none,
// and shows it. The field list is rebuilt first, because its length depends on the line and the
// steps after it choose an item by index.
void frmEstPers::cmdEdit_Click(int Index) {
  fraEdit->move(fraEdit->x(), PixelsDeTwips(720));
  MontaCampos(Index + 1);
  for (int j = 0; j < 4; ++j) {
    // Zero stands for a variable not in use, so it shows as an unticked box with no text rather
    // than as "0".
    const int16_t v = ValorPadraoVar[static_cast<size_t>(j)];
    chkVAR[j]->setChecked(v != 0);
    txtVAR[j]->setText(v != 0 ? QString::number(v) : QString());
  }
  // Set before a type or field is chosen below, because AplicaModeloLinha takes the variable's
  // number from it. With Index 1 the default template becomes "MMS[Fe_A; Var2]".
  fraEditTag_ = Index;
  const std::string& def = definicaoLinha_[static_cast<size_t>(Index)];
  if (!def.empty()) {
    CarregaDefLinha(def);
  } else {
    DefineTextoCodigo("");
    EscolheItem(cboCampos, 0);
    txtPer->setText("1");
    EscolheItem(cboMM, 0);
    txtLinha->setText(QString("Linha %1").arg(Index + 1));
    EscolheItem(cboCor, 3);  // "Vermelho"
    EscolheItem(cboEstilo, 0);
    EscolheItem(cboEspessura, 0);
  }
  FormataCodigo();
  fraEdit->show();
  // The frame shares its parent with the rest of the form, so it is raised above its sibling
  // controls once shown.
  fraEdit->raise();
  txtLinha->setFocus();
}

// Reads back the parts that cmdOK_Click wrote, finding each by its marker. The type comes before
// the code because choosing a template may write to the code box, and the stored text must be the
// one that remains.
void frmEstPers::CarregaDefLinha(const std::string& definicao) {
  txtLinha->setText(Q(ParteDefinicao(definicao, ":Linha:")));
  const std::string tipo = ParteDefinicao(definicao, ":Tipo:");
  if (tipo == "Função") {
    EscolheItem(cboMM, kFuncao);
  } else {
    // Template, period and field; a piece that cannot be applied leaves its
    // control as it was.
    std::vector<std::string> pedacos;
    // Splits at the underscores: "0_5_1" gives template 0, period "5" and field 1. The last piece
    // is added after the loop, so pedacos[0] exists even when the type is empty.
    size_t ini = 0;
    for (size_t p = tipo.find('_'); p != std::string::npos; p = tipo.find('_', ini)) {
      pedacos.push_back(tipo.substr(ini, p - ini));
      ini = p + 1;
    }
    pedacos.push_back(tipo.substr(ini));
    if (const auto m = Inteiro(pedacos[0]); m && *m >= 0 && *m < cboMM->count()) EscolheItem(cboMM, *m);
    if (pedacos.size() > 1) txtPer->setText(Q(pedacos[1]));
    if (pedacos.size() > 2)
      if (const auto c = Inteiro(pedacos[2]); c && *c >= 0 && *c < cboCampos->count()) EscolheItem(cboCampos, *c);
  }
  // The stored code replaces what a template wrote.
  DefineTextoCodigo(ParteDefinicao(definicao, ":Func:"));
  EscolheCor(ParteDefinicao(definicao, ":Cor:"));
  if (const auto e = Inteiro(ParteDefinicao(definicao, ":Estilo:")); e && *e >= 0 && *e < cboEstilo->count())
    EscolheItem(cboEstilo, *e);
  // The width is stored counting from 1 while the list counts from 0, so "3" selects item 2, and
  // "0" or a number past the list leaves the choice as it was.
  if (const auto w = Inteiro(ParteDefinicao(definicao, ":Espessura:")); w && *w >= 1 && *w <= cboEspessura->count())
    EscolheItem(cboEspessura, *w - 1);
}

// Keeps the name in corTexto_ as well as looking for it in the list. A colour the list lacks is
// then shown as placeholder text, and TextoCor writes it back unchanged if the user picks no
// other.
void frmEstPers::EscolheCor(const std::string& nome) {
  corTexto_ = nome;
  cboCor->setPlaceholderText(Q(nome));
  int indice = cboCor->findText(Q(nome), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // The two colours the list does not offer fall on its third and fourth
  // items, where they stood in the full palette.
  if (nome == "Branco") indice = 2;
  if (nome == "Preto") indice = 3;
  // The two fixed positions above may lie past the end of a shorter list; then nothing is chosen
  // and the kept name serves.
  if (indice >= cboCor->count()) indice = -1;
  EscolheItem(cboCor, indice);
}

std::string frmEstPers::TextoCor() const {
  return cboCor->currentIndex() >= 0 ? cboCor->currentText().toStdString() : corTexto_;
}

// Checks first and writes afterwards: both refusals return with the frame still open, before
// ValorPadraoVar or definicaoLinha_ is touched. The definition is stored only once the whole text
// has been built.
void frmEstPers::cmdOK_Click() {
  FormataCodigo();
  // Code the host cannot compile is refused here, where the user can mend
  // it, instead of drawing nothing on the chart.
  if (const auto e = VerificaFormula(TextoCodigo())) {
    dialogos_.Mensagem(TextoErroFormula(*e), "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    rtbFunc->setFocus();
    return;
  }
  const size_t k = static_cast<size_t>(std::clamp(fraEditTag_, 0, 3));
  std::string def = ":Linha:" + txtLinha->text().toStdString();
  // A line with its own code may use all four variables, so their boxes are saved here. An
  // unticked one becomes 0, which marks it as unused, and a ticked one whose text gives no value
  // keeps the number it had.
  if (cboMM->currentIndex() == kFuncao) {
    def += ":Tipo:Função";
    for (size_t j = 0; j < 4; ++j) {
      if (!chkVAR[j]->isChecked())
        ValorPadraoVar[j] = 0;
      else if (const auto v = ValorVariavel(txtVAR[j]->text()))
        ValorPadraoVar[j] = *v;
    }
  } else {
    // Only a template needs a period, so this test is not made for own code, where the period box
    // is closed.
    if (!LeNumero(txtPer->text().toStdString())) {
      dialogos_.Mensagem("Digite um valor para o período.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
      txtPer->setFocus();
      return;
    }
    // Type 0 over 5 periods of field 1 is written as ":Tipo:0_5_1", the form CarregaDefLinha
    // splits at the underscores.
    def += ":Tipo:" + std::to_string(cboMM->currentIndex()) + "_" + txtPer->text().toStdString() + "_" +
           std::to_string(cboCampos->currentIndex());
    // A template line reads its period from the variable of its own number.
    if (const auto v = ValorVariavel(txtPer->text())) ValorPadraoVar[k] = *v;
  }
  // Each value ends at the colon that opens the next marker, so the width, being last, needs
  // nothing after it. The colour is stored by name, the style and width by their key without the
  // leading "A".
  def += ":Func:" + TextoCodigo() + ":Cor:" + TextoCor() + ":Estilo:" + DigitoChave(cboEstilo) +
         ":Espessura:" + DigitoChave(cboEspessura);
  fraEdit->hide();
  definicaoLinha_[k] = def;
}

// Leaves definicaoLinha_ and ValorPadraoVar as they were. Clearing the type rewrites no code
// either, since AplicaModeloLinha returns on a negative index.
void frmEstPers::cmdCancel_Click() {
  fraEdit->hide();
  cboMM->setCurrentIndex(-1);
}

void frmEstPers::txtLinha_Change() {
  // The colon separates the parts of a line definition.
  if (!txtLinha->text().contains(':')) return;
  // "A:B" becomes "AB". If setText brings this handler round again, the test above finds no colon
  // and returns, so it cannot go on calling itself. The cursor is then put at the end of the new
  // text.
  QString t = txtLinha->text();
  t.remove(':');
  txtLinha->setText(t);
  txtLinha->setCursorPosition(static_cast<int>(t.size()));
}

void frmEstPers::txtPer_Click() {
  if (!LeNumero(txtPer->text().toStdString())) txtPer->setText("0");
}

void frmEstPers::cboEstilo_Click() {
  // Only a solid pen has a width; the others are drawn one pixel wide.
  const int i = cboEstilo->currentIndex();
  if (i < 0) return;
  if (i == 0) {
    cboEspessura->setEnabled(true);
    return;
  }
  cboEspessura->setEnabled(false);
  // Goes back to the first width as well as closing the list, because cmdOK_Click stores whatever
  // item is chosen, even in a closed list.
  EscolheItem(cboEspessura, 0);
}

void frmEstPers::cboCampos_Click() { AplicaModeloLinha(); }

void frmEstPers::cboMM_Click() { AplicaModeloLinha(); }

// Switches the frame between own code and a template. For "Função" the code in the box stays, so a
// template's text can serve as a starting point; for a template the code is written anew from the
// type, field and line number.
void frmEstPers::AplicaModeloLinha() {
  const int tipo = cboMM->currentIndex();
  if (tipo < 0) return;
  if (tipo == kFuncao) {
    CodigoSomenteLeitura(false);
    PintaCaixa(txtPer, false);
    PintaCaixa(cboCampos, false);
    FormataCodigo();
    // The template branch unticks these boxes without changing ValorPadraoVar, so the values can
    // be shown again from there.
    for (size_t j = 0; j < 4; ++j) {
      const int16_t v = ValorPadraoVar[j];
      chkVAR[j]->setChecked(v != 0);
      txtVAR[j]->setText(v != 0 ? QString::number(v) : QString());
      chkVAR[j]->setEnabled(true);
    }
    return;
  }
  CodigoSomenteLeitura(true);
  const std::string variavel = "Var" + std::to_string(std::clamp(fraEditTag_, 0, 3) + 1);
  const std::string campo = cboCampos->currentText().left(4).toStdString();
  DefineTextoCodigo(std::string(kPrefixoModelo[tipo]) + campo + "; " + variavel + "]");
  PintaCaixa(txtPer, true);
  PintaCaixa(cboCampos, true);
  FormataCodigo();
  for (int j = 0; j < 4; ++j) {
    chkVAR[j]->setEnabled(false);
    chkVAR[j]->setChecked(false);
    PintaCaixa(txtVAR[j], false);
  }
}

void frmEstPers::CodigoSomenteLeitura(bool somenteLeitura) { rtbFunc->DefineSomenteLeitura(somenteLeitura); }

std::string frmEstPers::TextoCodigo() const { return rtbFunc->Texto(); }

void frmEstPers::DefineTextoCodigo(const std::string& texto) { rtbFunc->DefineTexto(texto); }

void frmEstPers::FormataCodigo() { rtbFunc->FormataCodigo(); }

// Explains the operators in a message box and, unlike the other buttons of the group, inserts
// nothing in the code.
void frmEstPers::cmdOper_Click() {
  dialogos_.Mensagem(
      "+  Soma\r\n-  Subtração\r\n*  Multiplicação\r\n/  Divisão\r\n^ Potência\r\n\r\nExemplo: ((1 + 5) * 7) ^ (1 / 2)",
      "Operações Matemáticas", BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv
