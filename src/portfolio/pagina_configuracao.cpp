/*
 * Builds the settings page of the portfolio window and carries its actions to the portfolio
 * database: brokers, deposits and withdrawals, seven fee and tax options, backup, restore and
 * wiping. The constructor only creates and connects the widgets; CarregaConfiguracao fills them.
 * The handlers that change brokers or entries write to the database first and then ask the window
 * to reload through CarregaConfigCarteira. The page shares the window's Estado() (portfolio,
 * rates, decimals), and fetches the database through CarteiraAberta in each action instead of
 * keeping a reference, which matters because a restore replaces the file.
 */
#include "portfolio/pagina_configuracao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "common/conversoes.h"
#include "common/enderecos.h"
#include "common/monitores_qt.h"
#include "common/shell.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"
#include "portfolio/backup_carteira.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/configuracao_carteira.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/nomes_carteira.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// The position in this table is the option's index, 0 to 6, and is shared with kNomesOpcoes,
// opcoes_ and the calls that take an index, such as TextoOpcao and GravaOpcaoCarteira. Reordering
// one of them alone would show or store a value under the wrong label.
constexpr const char* kRotulosOpcoes[7] = {"Emolumentos Day-Trade %:", "Emolumentos Normal %:",
                                           "Emol. Opções Day-Trade %:", "Emol. Opções Normal %:",
                                           "Imp. Renda Day-Trade %:",  "Imp. Renda Normal %:",
                                           "Limite isenção IR/mês R$:"};
constexpr const char* kNomesOpcoes[7] = {"txtEmolDT", "txtEmolN", "txtEmolDTopc", "txtEmolNopc",
                                         "txtIRDT",   "txtIRN",   "txtLimiteIR"};
// The page is cut at 4100 and the backup row starts at 4170, so the two never overlap.
constexpr int kTopoBackup = 4170, kAlturaConfig = 4100;  // twips: the backup row beside "Casas decimais"

// The parent widget owns the list, as with the buttons and boxes made below, so nothing here is
// deleted by hand. The rows have no children, hence no root decoration.
QTreeWidget* NovaLista(QWidget* pai, const char* nome, const QStringList& colunas) {
  auto* l = new QTreeWidget(pai);
  l->setObjectName(nome);
  l->setRootIsDecorated(false);
  l->setColumnCount(colunas.size());
  l->setHeaderLabels(colunas);
  return l;
}

QPushButton* NovoBotao(const char* texto, const char* nome, QWidget* pai) {
  auto* b = new QPushButton(Q(texto), pai);
  b->setObjectName(nome);
  return b;
}

QLineEdit* NovaCaixa(const char* nome, QWidget* pai) {
  auto* c = new QLineEdit(pai);
  c->setObjectName(nome);
  return c;
}

// The lists compare their texts as a reader does, case and accents aside.
class ItemLista : public QTreeWidgetItem {
 public:
  // Passing the list to the base constructor also appends the row to it, so a new ItemLista needs
  // no separate insertion.
  ItemLista(QTreeWidget* lista, const QStringList& textos) : QTreeWidgetItem(lista, textos) {}
  bool operator<(const QTreeWidgetItem& outro) const override {
    // An item that is not in a list has no sort column and falls back to the first one.
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    return ChaveNomeCarteira(S(text(c))) < ChaveNomeCarteira(S(outro.text(c)));
  }
};

// The folder of the last backup chosen in cmdBUP_Click, or the program's own Backup folder while
// none has been stored.
std::string PastaBackup() {
  const std::string pasta = LeConfig(kAplicacao, "Backup", "Pasta");
  return pasta.empty() ? CaminhoPrograma("Backup") : pasta;
}

}  // namespace

// The page is a child of `pagina` but no layout places it there; eventFilter does. No portfolio
// data is read here, so the lists and boxes stay empty until CarregaConfiguracao runs.
PaginaConfiguracao::PaginaConfiguracao(frmCarteira& janela, const ServicosCarteira& servicos, QWidget* pagina)
    : QWidget(pagina), janela_(janela), servicos_(servicos), pagina_(pagina) {
  setObjectName("paginaConfiguracao");
  auto* linha = new QHBoxLayout(this);
  linha->setContentsMargins(2, 2, 2, 2);

  auto* corretoras = new QGroupBox("Corretoras", this);
  auto* gc = new QGridLayout(corretoras);
  txtCorretora_ = NovaCaixa("txtCorretora", corretoras);
  txtCorretR_ = NovaCaixa("txtCorretR", corretoras);
  txtCorretP_ = NovaCaixa("txtCorretP", corretoras);
  gc->addWidget(new QLabel("Corretora:", corretoras), 0, 0);
  gc->addWidget(txtCorretora_, 0, 1, 1, 2);
  gc->addWidget(new QLabel("Corretagem R$:", corretoras), 1, 0);
  gc->addWidget(txtCorretR_, 1, 1, 1, 2);
  gc->addWidget(new QLabel("Corretagem %:", corretoras), 2, 0);
  gc->addWidget(txtCorretP_, 2, 1, 1, 2);
  auto* cmdCorret = NovoBotao("&Salvar", "cmdCorret", corretoras);
  cmdStatus_ = NovoBotao("Status", "cmdStatus", corretoras);
  // Enabled once a broker row is clicked, because only then is it known whether the button should
  // activate or deactivate.
  cmdStatus_->setEnabled(false);
  gc->addWidget(cmdCorret, 3, 1);
  gc->addWidget(cmdStatus_, 3, 2);
  lvwCorret_ = NovaLista(corretoras, "lvwCorret", {"Corretora", "Corret R$", "Corret %", "Ativo"});
  gc->addWidget(lvwCorret_, 4, 0, 1, 3);
  linha->addWidget(corretoras, 4);

  auto* aplicacoes = new QGroupBox(Q("Aplicações"), this);
  auto* ga = new QGridLayout(aplicacoes);
  cboAplic_ = new QComboBox(aplicacoes);
  cboAplic_->setObjectName("cboAplic");
  // The order counts: cmdInserir_Click takes index 0 for a deposit and anything else for a
  // withdrawal.
  cboAplic_->addItems({Q("Aplicação"), "Resgate"});
  const DataHora hoje = servicos.relogio.Agora();
  dtpData_ = new QDateEdit(QDate(hoje.ano, hoje.mes, hoje.dia), aplicacoes);
  dtpData_->setObjectName("dtpData");
  dtpData_->setDisplayFormat("dd/MM/yyyy");
  dtpData_->setCalendarPopup(true);
  txtAplic_ = NovaCaixa("txtAplic", aplicacoes);
  ga->addWidget(new QLabel("Tipo:", aplicacoes), 0, 0);
  ga->addWidget(cboAplic_, 0, 1);
  ga->addWidget(new QLabel("Data:", aplicacoes), 0, 2);
  ga->addWidget(dtpData_, 0, 3);
  ga->addWidget(new QLabel("Valor R$:", aplicacoes), 1, 0);
  ga->addWidget(txtAplic_, 1, 1);
  auto* cmdInserir = NovoBotao("&Inserir", "cmdInserir", aplicacoes);
  auto* cmdRemover = NovoBotao("&Remover", "cmdRemover", aplicacoes);
  ga->addWidget(cmdInserir, 1, 2);
  ga->addWidget(cmdRemover, 1, 3);
  ga->addWidget(new QLabel(Q("Aplicações:"), aplicacoes), 2, 0, 1, 2);
  ga->addWidget(new QLabel("Resgates:", aplicacoes), 2, 2, 1, 2);
  lvwAplic_ = NovaLista(aplicacoes, "lvwAplic", {"Data", "Valor R$", "x"});
  lvwResg_ = NovaLista(aplicacoes, "lvwResg", {"Data", "Valor R$", "x"});
  // The third column holds the date in its stored form and is kept out of sight.
  for (QTreeWidget* l : {lvwAplic_, lvwResg_}) l->setColumnHidden(2, true);
  ga->addWidget(lvwAplic_, 3, 0, 1, 2);
  ga->addWidget(lvwResg_, 3, 2, 1, 2);
  linha->addWidget(aplicacoes, 5);

  // The doubled ampersand shows one.
  auto* bolsa = new QGroupBox("Bolsa && Mercado", this);
  auto* gb = new QGridLayout(bolsa);
  for (int i = 0; i < 7; ++i) {
    opcoes_[static_cast<size_t>(i)] = NovaCaixa(kNomesOpcoes[i], bolsa);
    opcoes_[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight);
    gb->addWidget(new QLabel(Q(kRotulosOpcoes[i]), bolsa), i, 0);
    gb->addWidget(opcoes_[static_cast<size_t>(i)], i, 1);
    // The filter lets eventFilter see a box lose the focus, which is when its value is stored.
    opcoes_[static_cast<size_t>(i)]->installEventFilter(this);
  }
  auto* cmdSalv2 = NovoBotao("&Salvar", "cmdSalv2", bolsa);
  // Kept as a member so that Enter in the last option box can move the focus to it.
  cmdSalv2_ = cmdSalv2;
  // Enter moves on, which makes the box lose the focus and store its value;
  // the last one hands the focus to the save button.
  for (int i = 0; i < 7; ++i)
    connect(opcoes_[static_cast<size_t>(i)], &QLineEdit::returnPressed, this, [this, i] {
      if (i < 6)
        opcoes_[static_cast<size_t>(i + 1)]->setFocus();
      else
        cmdSalv2_->setFocus();
    });
  gb->addWidget(cmdSalv2, 7, 1);
  linha->addWidget(bolsa, 3);

  // A sibling of this page, not a child, since it lies below the height the page is cut to. It
  // belongs to `pagina` and is placed by eventFilter.
  backup_ = new QWidget(pagina);
  backup_->setObjectName("backupCarteira");
  auto* gk = new QHBoxLayout(backup_);
  gk->setContentsMargins(0, 0, 0, 0);
  auto* cmdBUP = NovoBotao("&Cria Backup Local", "cmdBUP", backup_);
  auto* cmdRBupLoc = NovoBotao("&Recupera Backup", "cmdRBupLoc", backup_);
  auto* cmdBupWeb = NovoBotao("Cria &Backup Web", "cmdBupWeb", backup_);
  auto* cmdRBupWeb = NovoBotao("Recupera &Web", "cmdRBupWeb", backup_);
  auto* cmdZerar = NovoBotao("&Zerar Carteira", "cmdZerar", backup_);
  for (QPushButton* b : {cmdBUP, cmdRBupLoc, cmdBupWeb, cmdRBupWeb, cmdZerar}) gk->addWidget(b);
  gk->addStretch(1);

  // In these connections `this` is also the context object, so Qt drops them when the page is
  // destroyed and no lambda runs on a dead page.
  connect(cmdCorret, &QPushButton::clicked, this, [this] { cmdCorret_Click(); });
  // Enter in any of the three broker boxes saves, the same as the button.
  for (QLineEdit* c : {txtCorretora_, txtCorretR_, txtCorretP_})
    connect(c, &QLineEdit::returnPressed, this, [this] { cmdCorret_Click(); });
  connect(cmdInserir, &QPushButton::clicked, this, [this] { cmdInserir_Click(); });
  connect(txtAplic_, &QLineEdit::returnPressed, this, [this] { cmdInserir_Click(); });
  connect(cmdRemover, &QPushButton::clicked, this, [this] { cmdRemover_Click(); });
  connect(cmdSalv2, &QPushButton::clicked, this, [this] { cmdSalv2_Click(); });
  connect(cmdStatus_, &QPushButton::clicked, this, [this] { cmdStatus_Click(); });
  connect(cmdZerar, &QPushButton::clicked, this, [this] { cmdZerar_Click(); });
  connect(cmdBUP, &QPushButton::clicked, this, [this] { cmdBUP_Click(); });
  connect(cmdRBupLoc, &QPushButton::clicked, this, [this] { cmdRBupLoc_Click(); });
  // Both web buttons lead to the same notice; neither touches the portfolio.
  connect(cmdBupWeb, &QPushButton::clicked, this, [this] { InformaBackupWeb(); });
  connect(cmdRBupWeb, &QPushButton::clicked, this, [this] { InformaBackupWeb(); });
  connect(lvwCorret_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i, int) { lvwCorret_ItemClick(i); });
  connect(lvwAplic_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* i, int) { lvwLancamento_ItemClick(i, true); });
  connect(lvwResg_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* i, int) { lvwLancamento_ItemClick(i, false); });
  // The number k names a list from here on: 0 brokers, 1 deposits, 2 withdrawals. Ordena and
  // ordem_ use the same numbering.
  for (int k = 0; k < 3; ++k) {
    QTreeWidget* l = k == 0 ? lvwCorret_ : k == 1 ? lvwAplic_ : lvwResg_;
    // Qt's own sorting stays off, so a click on a header does nothing by itself: lvw_ColumnClick
    // updates the remembered order and Ordena applies it and moves the arrow.
    l->header()->setSectionsClickable(true);
    l->header()->setSortIndicatorShown(true);
    connect(l->header(), &QHeaderView::sectionClicked, this, [this, k](int c) { lvw_ColumnClick(k, c); });
  }
  // Without this filter neither the page nor the backup row would follow the size of `pagina`.
  pagina->installEventFilter(this);
}

// Applies the order remembered for a list and shows it in the header. It is also called after each
// fill, so a reload keeps the order the user picked.
void PaginaConfiguracao::Ordena(int lista) {
  QTreeWidget* l = lista == 0 ? lvwCorret_ : lista == 1 ? lvwAplic_ : lvwResg_;
  const OrdemLista& o = ordem_[static_cast<size_t>(lista)];
  const Qt::SortOrder ordem = o.crescente ? Qt::AscendingOrder : Qt::DescendingOrder;
  l->sortItems(o.coluna, ordem);
  l->header()->setSortIndicator(o.coluna, ordem);
}

void PaginaConfiguracao::lvw_ColumnClick(int lista, int coluna) {
  OrdemLista& o = ordem_[static_cast<size_t>(lista)];
  // A click on the current column reverses it, while another column starts ascending. Clicking
  // column 1, 1 and 0 in a row gives 1 ascending, 1 descending and 0 ascending, provided the list
  // was on another column before.
  o = o.coluna == coluna ? OrdemLista{coluna, !o.crescente} : OrdemLista{coluna, true};
  Ordena(lista);
}

// Serves two kinds of watched objects: the option boxes, for the loss of focus, and the parent,
// for its size. It reacts without consuming the event, so the widgets still handle it themselves.
bool PaginaConfiguracao::eventFilter(QObject* alvo, QEvent* ev) {
  if (ev->type() == QEvent::FocusOut)
    for (int i = 0; i < 7; ++i)
      if (alvo == opcoes_[static_cast<size_t>(i)]) Opcao_LostFocus(i);
  // Show is handled too, so the geometry is right on first display even if no resize event arrives
  // then.
  if (alvo == pagina_ && (ev->type() == QEvent::Resize || ev->type() == QEvent::Show)) {
    setGeometry(0, 0, pagina_->width(), std::min(pagina_->height(), PixelsDeTwips(kAlturaConfig)));
    const int x = PixelsDeTwips(2600);
    // The width is held at zero when the parent is narrower than the row's left edge.
    backup_->setGeometry(x, PixelsDeTwips(kTopoBackup), std::max(0, pagina_->width() - x), PixelsDeTwips(360));
  }
  return QWidget::eventFilter(alvo, ev);
}

void PaginaConfiguracao::Falha(const std::string& texto) {
  servicos_.dialogos.Mensagem(texto, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

// Rebuilds the three lists and fills the option boxes from the database. The rows are deleted and
// made anew, so a QTreeWidgetItem pointer must not be kept across this call.
void PaginaConfiguracao::CarregaConfiguracao() {
  BancoDados& banco = CarteiraAberta(servicos_.banco);
  // Used for deposits and withdrawals; the brokers' fees are shown with two decimals whatever this
  // setting is.
  const int casas = janela_.Estado().CasasDecimais;
  lvwCorret_->clear();
  for (const auto& c : LeCorretorasCadastradas(banco)) {
    auto* item = new ItemLista(lvwCorret_, {Q(c.nome), Q(FormataEscalado(c.real, kEscalaCentavos, 2)),
                                                  Q(FormataEscalado(c.perc, kEscalaCentavos, 2)),
                                                  c.ativa ? "Sim" : Q("Não")});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
    // The whole row of an inactive broker is red. The text in the last column, not the color, is
    // what lvwCorret_ItemClick reads back.
    if (!c.ativa)
      for (int k = 0; k < 4; ++k) item->setForeground(k, QColor(255, 0, 0));
  }
  bool ok = true;
  for (auto [lista, aplic] : {std::pair{lvwAplic_, true}, std::pair{lvwResg_, false}}) {
    lista->clear();
    std::vector<LancamentoCadastrado> v;
    // The call stands before `&& ok`, so the withdrawals are read even when the deposits failed,
    // while a failure in either list is still remembered.
    ok = LeLancamentos(banco, janela_.Estado().carteira, aplic, v) && ok;
    for (const auto& l : v) {
      auto* item = new ItemLista(lista, {Q(AMDParaData(l.data)), Q(FormataEscalado(l.valor, kEscalaCentavos, casas)),
                                              Q(l.data)});
      item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  // Rows were appended in the order they were read, so each list is sorted only now, after it is
  // complete.
  for (int k = 0; k < 3; ++k) Ordena(k);
  if (const auto t = CarregaOpcoesCarteira(banco)) {
    const auto valores = ValoresOpcoes(*t);
    for (int i = 0; i < 7; ++i)
      opcoes_[static_cast<size_t>(i)]->setText(Q(TextoOpcao(i, valores[static_cast<size_t>(i)])));
  } else {
    // No options saved yet: the two option fees offer the rates the window
    // already uses for them; "Salvar" then stores them with the others.
    const auto valores = ValoresOpcoes(janela_.Estado().taxas);
    // Only the two option fees, indices 2 and 3, get a proposal, and only into an empty box, so a
    // reload does not overwrite what the user has typed there.
    for (int i : {2, 3})
      if (opcoes_[static_cast<size_t>(i)]->text().isEmpty())
        opcoes_[static_cast<size_t>(i)]->setText(Q(TextoOpcao(i, valores[static_cast<size_t>(i)])));
  }
  // Reported after everything is filled, and once even if both lists failed, so the page still
  // shows what could be read.
  if (!ok) servicos_.dialogos.Mensagem("Campos incorretos!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

// Copies the clicked broker into the edit boxes, from where both saving and the status change take
// the name. The amounts go in as formatted by the list.
void PaginaConfiguracao::lvwCorret_ItemClick(QTreeWidgetItem* item) {
  if (!item) return;
  txtCorretora_->setText(item->text(0));
  txtCorretR_->setText(item->text(1));
  txtCorretP_->setText(item->text(2));
  // cmdStatus_Click compares this caption to decide the direction, so the two literals must stay
  // identical, ampersand included.
  cmdStatus_->setText(item->text(3) == Q("Não") ? "&Ativar" : "In&ativar");
  cmdStatus_->setEnabled(true);
}

// Remembers the kind and the date of the clicked entry as text and not the item, which a reload
// would delete. The last click wins: marcaRemover_ tells which of the two dates cmdRemover_Click
// uses.
void PaginaConfiguracao::lvwLancamento_ItemClick(QTreeWidgetItem* item, bool aplic) {
  if (!item) return;
  (aplic ? dataAplic_ : dataResg_) = S(item->text(0));
  marcaRemover_ = aplic ? "A" : "R";
}

void PaginaConfiguracao::cmdCorret_Click() {
  if (txtCorretora_->text().trimmed().isEmpty()) {
    servicos_.dialogos.Mensagem("Preencha o campo Corretora.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    txtCorretora_->setFocus();
    return;
  }
  // An amount that cannot be read is replaced by "0" in its box before saving, so the user sees
  // the value that is sent to the database: "abc" becomes "0".
  for (QLineEdit* c : {txtCorretR_, txtCorretP_})
    if (!LeEscalado(S(c->text()), kEscalaCentavos)) c->setText("0");
  if (!SalvaCorretora(CarteiraAberta(servicos_.banco), S(txtCorretora_->text().trimmed()), S(txtCorretR_->text()),
                      S(txtCorretP_->text()))) {
    Falha("Não foi possível salvar a corretora na Carteira de Ativos.");
    return;
  }
  // Cleared only after a successful save; a failure leaves the typed values for another try.
  for (QLineEdit* c : {txtCorretora_, txtCorretR_, txtCorretP_}) c->clear();
  cmdStatus_->setText("Status");
  cmdStatus_->setEnabled(false);
  janela_.CarregaConfigCarteira();
  servicos_.dialogos.Mensagem("Corretora salva com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

// Stores the entry typed in the form. The date is checked first, then the entry is written without
// permission to replace, and a second write follows only if the user agrees to overwrite.
void PaginaConfiguracao::cmdInserir_Click() {
  const bool aplic = cboAplic_->currentIndex() == 0;
  const QDate d = dtpData_->date();
  const auto data = MontaDataAMD(d.day(), d.month(), d.year());
  if (!data) return;
  BancoDados& banco = CarteiraAberta(servicos_.banco);
  const std::string texto = S(txtAplic_->text());
  // The last argument forbids replacing, so an entry of the same kind on that date comes back as
  // JaExiste instead of being lost.
  FimLancamento fim = GravaLancamento(banco, janela_.Estado().carteira, std::to_string(*data), aplic, texto, false);
  if (fim == FimLancamento::JaExiste) {
    if (servicos_.dialogos.Mensagem("Já existe um lançamento na mesma data, deseja substituí-lo?",
                                    "Lançamento Duplicado", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
      return;
    fim = GravaLancamento(banco, janela_.Estado().carteira, std::to_string(*data), aplic, texto, true);
  }
  // Tested after the possible second write, so both attempts share the same handling of failures.
  // The form keeps its contents on each of these returns.
  if (fim == FimLancamento::ValorInvalido) {
    servicos_.dialogos.Mensagem("Campos incorretos!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  if (fim != FimLancamento::Gravado) {
    Falha("Não foi possível gravar o lançamento na Carteira de Ativos.");
    return;
  }
  // The form goes back to its initial state: deposit, today's date, no amount.
  cboAplic_->setCurrentIndex(0);
  const DataHora hoje = servicos_.relogio.Agora();
  dtpData_->setDate(QDate(hoje.ano, hoje.mes, hoje.dia));
  txtAplic_->clear();
  janela_.CarregaConfigCarteira();
  // The reload may have rebuilt the lists and dropped the visible selection, so the remembered one
  // goes too. Otherwise "Remover" would act on an entry the user no longer sees as chosen.
  marcaRemover_.clear();
  servicos_.dialogos.Mensagem(aplic ? "Aplicação salva com sucesso." : "Resgate salvo com sucesso.", "Sucesso",
                              BotoesMsg::Ok, IconeMsg::Informacao);
}

// Removes the entry last clicked in either list. With none clicked it returns without a message.
void PaginaConfiguracao::cmdRemover_Click() {
  if (marcaRemover_.empty()) return;
  const bool aplic = marcaRemover_ == "A";
  if (servicos_.dialogos.Mensagem(aplic ? "Deseja remover a aplicação selecionada?" : "Deseja remover o resgate selecionado?",
                                  aplic ? "Remover Aplicação" : "Remover Resgate", BotoesMsg::SimNao,
                                  IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  // The date was remembered as shown and is turned back into the stored form here. Portfolio, date
  // and kind together pick the entry, which is why a remembered row is not needed.
  const auto data = DataParaAMD(aplic ? dataAplic_ : dataResg_);
  if (!data || !RemoveLancamento(CarteiraAberta(servicos_.banco), janela_.Estado().carteira, *data, aplic)) {
    Falha("Não foi possível remover o lançamento da Carteira de Ativos.");
    return;
  }
  janela_.CarregaConfigCarteira();
  servicos_.dialogos.Mensagem(aplic ? "Aplicação removida com sucesso" : "Resgate removido com sucesso", "Sucesso",
                              BotoesMsg::Ok, IconeMsg::Informacao);
  // Reached only on success; after a refusal or a failure the choice remains and the button can be
  // pressed again.
  marcaRemover_.clear();
}

void PaginaConfiguracao::cmdSalv2_Click() {
  std::array<std::string, 7> caixas;
  // The texts go in index order, the order SalvaOpcoesCarteira receives them in; all seven are
  // passed, including empty ones.
  for (size_t i = 0; i < 7; ++i) caixas[i] = S(opcoes_[i]->text());
  if (SalvaOpcoesCarteira(CarteiraAberta(servicos_.banco), caixas))
    servicos_.dialogos.Mensagem("Opções de \"Bolsa & Mercado\" salvas com sucesso.", "Sucesso", BotoesMsg::Ok,
                                IconeMsg::Informacao);
  else
    servicos_.dialogos.Mensagem("Opções de \"Bolsa & Mercado\" não foram salvas,\r\ntente mais tarde.", "Problema",
                                BotoesMsg::Ok, IconeMsg::Critico);
}

// Activates or deactivates the broker named in the edit box. The name comes from the box and not
// from the list, so it follows any edit made after the click.
void PaginaConfiguracao::cmdStatus_Click() {
  const std::string nome = S(txtCorretora_->text().trimmed());
  if (nome.empty()) {
    servicos_.dialogos.Mensagem("Selecione uma corretora da lista para ativar/inativar.", "Quorvex", BotoesMsg::Ok,
                                IconeMsg::Exclamacao);
    return;
  }
  // The caption set by lvwCorret_ItemClick carries the direction.
  const bool inativar = cmdStatus_->text() == "In&ativar";
  if (servicos_.dialogos.Mensagem(inativar ? "Deseja mesmo inativar/apagar a corretora selecionada?"
                                           : "Deseja mesmo ativar a corretora selecionada?",
                                  "Advertência", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  // Everything but Feito returns early, leaving list and button as they were. UnicaAtiva keeps the
  // portfolio from ending up without an active broker.
  switch (AlteraStatusCorretora(CarteiraAberta(servicos_.banco), nome, inativar)) {
    case FimStatus::EmUso:
      servicos_.dialogos.Mensagem("Não é possível inativar/apagar uma corretora que está sendo usada.", "Advertência",
                                  BotoesMsg::Ok, IconeMsg::Exclamacao);
      return;
    case FimStatus::UnicaAtiva:
      servicos_.dialogos.Mensagem("Não é possível inativar/apagar a única corretora ativa.", "Advertência",
                                  BotoesMsg::Ok, IconeMsg::Exclamacao);
      return;
    case FimStatus::Falhou:
      Falha("Não foi possível alterar a corretora na Carteira de Ativos.");
      return;
    case FimStatus::Feito: break;
  }
  janela_.CarregaConfigCarteira();
  // Back to the neutral state until another row is clicked, since the caption no longer matches
  // the broker's new status.
  cmdStatus_->setText("Status");
  cmdStatus_->setEnabled(false);
}

// Wipes the current portfolio after a warning and a separate question. Only a "Sim" to the
// question goes on; the first box has just an OK button and cannot stop the operation.
void PaginaConfiguracao::cmdZerar_Click() {
  const std::string nl = "\r\n";
  servicos_.dialogos.Mensagem("ATENÇÃO!!!" + nl + nl + "Esta operação apagará todos os seus dados" + nl +
                                  "e não poderá ser desfeita." + nl + nl + "É aconselhável que seja feito backup antes" +
                                  nl + "de continuar.",
                              "Atenção!!!", BotoesMsg::Ok, IconeMsg::Exclamacao);
  if (servicos_.dialogos.Mensagem("Esta operação apagará todos os seus dados" + nl + "e não poderá ser desfeita." + nl +
                                      nl + "Deseja continuar mesmo assim?",
                                  "Zerar Carteira", BotoesMsg::SimNao, IconeMsg::Pergunta, 2) != RespostaMsg::Sim)
    return;
  if (!ZeraCarteira(CarteiraAberta(servicos_.banco), janela_.Estado().carteira)) {
    Falha("Não foi possível zerar a Carteira de Ativos; nada foi apagado.");
    return;
  }
  servicos_.dialogos.Mensagem("Carteira zerada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  // The window goes away because its grid and totals still show the erased data. Closing comes
  // last, after the final use of the page's members.
  janela_.close();
}

// Stores one option as soon as its box loses the focus, without waiting for "Salvar". An empty box
// stores nothing and leaves the earlier value in the database and in the window.
void PaginaConfiguracao::Opcao_LostFocus(int indice) {
  QLineEdit* caixa = opcoes_[static_cast<size_t>(indice)];
  const std::string texto = S(caixa->text());
  if (texto.empty()) return;
  const auto g = GravaOpcaoCarteira(CarteiraAberta(servicos_.banco), indice, texto);
  // A value that was not stored is erased from the box, so the box does not show something the
  // database lacks.
  if (!g) {
    caixa->clear();
    return;
  }
  // The box takes the text returned by the store, and the window's rates take the number, so
  // calculations use the new rate without a reload.
  caixa->setText(Q(g->texto));
  TaxaDaOpcao(janela_.Estado().taxas, indice) = g->valor;
  // The exemption limit decides last month's tax boxes.
  if (indice == 6) janela_.CalculaSaldos();
}

void PaginaConfiguracao::cmdBUP_Click() {
  const std::string pasta = PastaBackup();
  std::error_code ec;
  // With the error code this call reports failure instead of throwing. A failure is not fatal
  // here, as the user may still choose another folder in the dialog.
  fs::create_directories(pasta, ec);
  const std::string arquivo =
      servicos_.dialogos.SalvaArquivo("Cria Backup Local", "Backup Quorvex (*.bku)|*.bku", pasta, "backup.bku");
  if (arquivo.empty()) return;
  // Folder and name are remembered as soon as a file is chosen, even if the user then declines to
  // replace it or the backup fails. PastaBackup and cmdRBupLoc_Click propose them next time.
  GravaConfig(kAplicacao, "Backup", "Pasta", fs::path(arquivo).parent_path().string());
  GravaConfig(kAplicacao, "Backup", "Arquivo", fs::path(arquivo).filename().string());
  if (fs::exists(arquivo, ec) &&
      servicos_.dialogos.Mensagem("Deseja substituir o backup existente?", "Pergunta", BotoesMsg::SimNao,
                                  IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  std::string erro;
  // The backup is made from the portfolio's file by its path; `erro` receives the reason that the
  // message shows in parentheses.
  if (!GravaBackupCarteira(CaminhoBanco(PapelBanco::BancoCarteira), arquivo, &erro)) {
    Falha("Não foi possível fazer o backup em " + arquivo + " (" + erro + ").");
    return;
  }
  servicos_.dialogos.Mensagem("Backup realizado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

// Replaces the portfolio with a chosen backup in fixed steps: prepare, close the connection,
// install, update the structure, discard the working data, and only then report. The preparation
// comes first so that an unusable file is found while the current portfolio is still in place.
void PaginaConfiguracao::cmdRBupLoc_Click() {
  const std::string pasta = PastaBackup();
  std::string nome = LeConfig(kAplicacao, "Backup", "Arquivo");
  if (nome.empty()) nome = "backup";
  std::error_code ec;
  // The last backup's name is proposed when it is still there.
  const std::string inicio = fs::exists(pasta + "/" + nome, ec) ? pasta + "/" + nome : pasta;
  const std::string escolhido = servicos_.dialogos.AbreArquivo(
      "Recupera Backup", "Backup Quorvex (*.bku)|*.bku|Backup Compactado ZIP (*.zip)|*.zip", inicio);
  if (escolhido.empty()) return;
  const std::string nl = "\r\n";
  if (servicos_.dialogos.Mensagem("Atenção, alterações que eventualmente tenham sido feitas" + nl +
                                      "após a criação deste backup serão perdidas." + nl + nl + "Deseja continuar?",
                                  "Atenção", BotoesMsg::SimNao, IconeMsg::Exclamacao) != RespostaMsg::Sim)
    return;
  // The program's Backup folder, whatever folder the user browsed to. Preparation and installation
  // get the same folder and the same time.
  const std::string pastaBackup = CaminhoPrograma("Backup");
  const DataHora agora = servicos_.relogio.Agora();
  Restauracao r = PreparaRestauracao(escolhido, pastaBackup, agora);
  if (r.Ok()) {
    // The shared connection must be closed before the file beneath it is replaced; later reads
    // open the restored one.
    FechaCart();
    InstalaRestauracao(r, CaminhoBanco(PapelBanco::BancoCarteira), pastaBackup, agora);
    // The restored file may have been written with an older table structure, so it is brought up
    // to date before anything reads it.
    AtualizaEstruturaCarteira(servicos_.banco);
  }
  // Runs on success and on failure alike. The result r is still consulted afterwards for its
  // status and message.
  DescartaRestauracao(r);
  // This second test also covers the installation, which runs after the first test and receives r.
  if (!r.Ok()) {
    servicos_.dialogos.Mensagem(MensagemFalhaRestauracao(r), "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  janela_.CarregaGrade();
  janela_.CarregaConfigCarteira();
  servicos_.dialogos.Mensagem("Backup restaurado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  // Set before close(), so that code reacting to the closing already finds it.
  janela_.Estado().BackupRestaurado = true;
  janela_.close();
}

// Shows the notice about the web backup and opens its page in the site only when the user answers
// OK.
void PaginaConfiguracao::InformaBackupWeb() {
  const std::string nl = "\r\n";
  if (servicos_.dialogos.Mensagem("Esta opção de backup guarda os seus dados na internet," + nl +
                                      "deixando você seguro caso o seu computador seja formatado," + nl +
                                      "extraviado ou quebre." + nl + nl +
                                      "Este serviço é pago (R$ 6,90 / mês), para maiores informações" + nl +
                                      "clique em OK.",
                                  "Backup na Internet", BotoesMsg::OkCancelar) != RespostaMsg::Ok)
    return;
  ExecutaShell(SitePrincipal() + "/borvel/default.asp?Page=backup");
}

}  // namespace qv
