/*
 * Gives the portfolio window's tabs their commands: creating, renaming and deleting portfolios,
 * removing and merging operations, exporting grids and saving the simulation's text. The
 * constructor fills the window's pages and connects the buttons to the handlers below. Handlers
 * that remove or merge ask the user first, write to the portfolio database and then have the
 * window reload its grids, so that the screen follows what is stored. Merging takes two clicks of
 * the same button, with the chosen rows marked in the database between them. Pages go by number: 0
 * holds the open operations, 1 the history, 3 the returns and 4 the simulation.
 */
#include "portfolio/abas_carteira.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/monitores_qt.h"
#include "chart/janela/graficos_do_processo.h"
#include "common/shell.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"
#include "platform/textos.h"
#include "portfolio/agrupamento_carteira.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/cadastro_carteiras.h"
#include "portfolio/exporta_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/pagina_configuracao.h"
#include "portfolio/pagina_rentabilidade.h"

namespace qv {

namespace {

// The object name matters as well as the caption: this class finds buttons made elsewhere with
// findChild, by that name.
QPushButton* Botao(const char* texto, const char* nome, QWidget* pai) {
  auto* b = new QPushButton(Q(texto), pai);
  b->setObjectName(nome);
  return b;
}

// A cell without an item reads as empty text, and so does a row of -1, which lets callers test the
// text instead of the row.
std::string Texto(QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* it = g->item(linha, coluna);
  return it ? S(it->text()) : std::string();
}

// The row where the grid's selection ends.
int LinhaDaSelecao(QTableWidget* g) {
  // With nothing selected the current row is used, which is -1 when the grid has no current cell
  // either.
  const auto faixas = g->selectedRanges();
  return faixas.isEmpty() ? g->currentRow() : faixas.back().bottomRow();
}

}  // namespace

// The window is the QObject parent, so it destroys this object with itself, and the references
// kept here rely on the window and the services outliving it.
AbasCarteira::AbasCarteira(frmCarteira& janela, const ServicosCarteira& servicos)
    : QObject(&janela), janela_(janela), servicos_(servicos) {
  setObjectName("abasCarteira");
  configuracao_ = new PaginaConfiguracao(janela, servicos, janela.Pagina(2));
  auto* paginaRent = janela.Pagina(3);
  auto* caixa = new QVBoxLayout(paginaRent);
  caixa->setContentsMargins(0, 0, 0, 0);
  rentabilidade_ = new PaginaRentabilidade(janela, servicos, paginaRent);
  caixa->addWidget(rentabilidade_);
  // Set before the filter is installed, because eventFilter recognises the page by this pointer.
  paginaRentabilidade_ = paginaRent;
  paginaRent->installEventFilter(this);
  MontaComandosOperacoes();
  if (auto* cmdExcel = janela.findChild<QPushButton*>("cmdExcel"))
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
  auto* simu = janela.Pagina(4);
  auto* cmdSalvarSimu = Botao("Salvar &Resultados", "cmdSalvarSimu", simu);
  cmdSalvarSimu->move(PixelsDeTwips(120), PixelsDeTwips(120));
  connect(cmdSalvarSimu, &QPushButton::clicked, this, [this] { cmdSalvarSimu_Click(); });
}

void AbasCarteira::MontaComandosOperacoes() {
  // Beside the balance boxes of the open operations' head.
  auto* cabeca = janela_.Pagina(0)->findChild<QGridLayout*>();
  // Without a grid layout in the head the bar becomes a plain child of the page, and eventFilter
  // then leaves the size alone since head and page are the same widget.
  QWidget* dono = cabeca ? cabeca->parentWidget() : janela_.Pagina(0);
  auto* barra = new QWidget(dono);
  auto* linha = new QHBoxLayout(barra);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(2);
  auto* cmdCarteira = Botao("+", "cmdCarteira", barra);
  auto* cmdEditCart = Botao("&Editar", "cmdEditCart", barra);
  auto* cmdExcluir = Botao("x", "cmdExcluir", barra);
  auto* cmdRem = Botao("&Remover Linha", "cmdRem", barra);
  auto* cmdAgrupar = Botao("&Agrupar mesmo papel", "cmdAgrupar", barra);
  for (QPushButton* b : {cmdCarteira, cmdEditCart, cmdExcluir, cmdRem, cmdAgrupar}) linha->addWidget(b);
  // The chart button the window made joins them, in the row.
  if (auto* cmdGraf = janela_.findChild<QPushButton*>("cmdGraf")) {
    // Adding the button to the row moves it under the bar, and Qt hides a widget that changes
    // parent, hence the show() that follows.
    linha->addWidget(cmdGraf);
    cmdGraf->show();
    connect(cmdGraf, &QPushButton::clicked, this, [this] { cmdGraf_Click(); });
  }
  if (cabeca) cabeca->addWidget(barra, 3, 8, 1, 6);
  // Both pointers must be set before the filter is installed, since a resize event uses them at
  // once.
  cabecaOperacoes_ = dono;
  paginaOperacoes_ = janela_.Pagina(0);
  paginaOperacoes_->installEventFilter(this);
  connect(cmdCarteira, &QPushButton::clicked, this, [this] { cmdCarteira_Click(); });
  connect(cmdEditCart, &QPushButton::clicked, this, [this] { cmdEditCart_Click(); });
  connect(cmdExcluir, &QPushButton::clicked, this, [this] { cmdExcluir_Click(); });
  connect(cmdRem, &QPushButton::clicked, this, [this] { cmdRem_Click(); });
  connect(cmdAgrupar, &QPushButton::clicked, this, [this] { cmdAgrupar_Click(); });

  auto* cmdRem2 = Botao("&Remover Linha", "cmdRem2", janela_.Pagina(1));
  cmdRem2->setGeometry(0, 0, PixelsDeTwips(1700), PixelsDeTwips(350));
  connect(cmdRem2, &QPushButton::clicked, this, [this] { cmdRem2_Click(); });

  QTableWidget* grade = janela_.Grade(0);
  QFont pequena("MS Serif", 6);
  for (size_t i = 0; i < chkAgrup_.size(); ++i) {
    // The boxes are children of the viewport, not of the grid, so that the cell rectangles from
    // visualItemRect can be used as their coordinates directly.
    auto* c = new QCheckBox("AGRUP", grade->viewport());
    c->setObjectName(QString("chkAgrup%1").arg(i));
    c->setFont(pequena);
    c->setAutoFillBackground(true);
    c->hide();
    // clicked, unlike toggled, is not emitted by setChecked, so resetting the boxes from code
    // writes no mark to the database.
    connect(c, &QCheckBox::clicked, this, [this, i] { chkAgrup_Click(static_cast<int>(i)); });
    chkAgrup_[i] = c;
  }
}

bool AbasCarteira::eventFilter(QObject* alvo, QEvent* ev) {
  // The head of the open operations takes the page's whole width when the
  // page is wider than its design width, so its captions and buttons fit.
  if (alvo == paginaOperacoes_ && ev->type() == QEvent::Resize && cabecaOperacoes_ != paginaOperacoes_)
    cabecaOperacoes_->resize(std::max(PixelsDeTwips(14000), paginaOperacoes_->width()), cabecaOperacoes_->height());
  // Opening the tab (not the window coming back with it) rebuilds it, once
  // the tab is on the screen; a click on its head while it shows opens it
  // again, since the tab switch hides every page first.
  if (alvo == paginaRentabilidade_ && ev->type() == QEvent::Show && !ev->spontaneous())
    QTimer::singleShot(0, this, [this] {
      // The call runs from the event loop, and the user may have gone to another tab by then.
      if (janela_.AbaSelecionada() == 3) rentabilidade_->AbreRentabilidade();
    });
  // No event is consumed here: the pages still handle their own resize and show.
  return QObject::eventFilter(alvo, ev);
}

void AbasCarteira::CarregaConfiguracao() {
  configuracao_->CarregaConfiguracao();
  // The portfolio chart is offered while the portfolio has a row.
  if (auto* cmdGraf = janela_.findChild<QPushButton*>("cmdGraf"))
    cmdGraf->setEnabled(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblCart WHERE Carteira = ?",
                                                     {janela_.Estado().carteira})
                            .Inteiro() > 0);
}

void AbasCarteira::cmdGraf_Click() {
  ComandosGrafico* grafico = servicos_.graficos.Janela(1);
  // Without a chart window the command does nothing, and the portfolio window stays open.
  if (!grafico) return;
  grafico->JanelaQt()->show();
  grafico->JanelaQt()->raise();
  grafico->JanelaQt()->activateWindow();
  // A "CART" text opens no chart in this system; the chart window says so
  // in its own way.
  grafico->DefineTextoTicker("CART" + std::to_string(janela_.Estado().carteira));
  // Carriage return, as if Enter had been typed after the text: portfolio 3 sends "CART3" and then
  // this key.
  int tecla = 13;
  grafico->txtTicker_KeyPress(tecla);
  janela_.close();
}

// Shared end of creating and renaming: it takes what the input dialog gave and does nothing when
// that is absent or empty. A name in use and a name too long get their own messages; other
// failures get a general one. In none of these cases are the setting or the window's list touched.
void AbasCarteira::CadastraNome(const std::optional<std::string>& nome, bool renomeando) {
  if (!nome || nome->empty()) return;
  FechaCart();
  BancoDados& banco = CarteiraAberta(servicos_.banco);
  const ResultadoCadastro r =
      renomeando ? RenomeiaCarteira(banco, janela_.Estado().carteira, *nome) : CriaCarteira(banco, *nome);
  if (r.fim == FimCadastro::NomeEmUso || r.fim == FimCadastro::NomeLongo) {
    servicos_.dialogos.Mensagem(r.fim == FimCadastro::NomeEmUso
                                    ? MensagemNomeEmUso(*nome, renomeando)
                                    : "O nome da Carteira pode ter no máximo 50 caracteres.",
                                "Carteira Não Cadastrada", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  if (r.fim != FimCadastro::Feito) {
    servicos_.dialogos.Mensagem(renomeando ? "Não foi possível renomear a Carteira." : "Não foi possível criar a Carteira.",
                                "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  // Written before the reload, so whatever CarregaCarteiras reads from this setting is already the
  // new name.
  GravaConfig(kAplicacao, kSecaoPref, "CarregaCboCart", *nome);
  janela_.CarregaCarteiras();
  servicos_.dialogos.Mensagem(renomeando ? "Nome de Carteira editado com sucesso." : "Nova Carteira criada com sucesso.",
                              "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

void AbasCarteira::cmdCarteira_Click() {
  CadastraNome(servicos_.dialogos.Entrada("Para adicionar uma nova Carteira, digite o novo nome abaixo e clique em OK.",
                                          "Nova Carteira", ""),
               false);
}

// The dialog starts with the current name, so the user edits it instead of typing it again.
void AbasCarteira::cmdEditCart_Click() {
  const std::string atual = janela_.Estado().nomeCarteira;
  CadastraNome(servicos_.dialogos.Entrada("Para alterar o nome da Carteira \"" + Maiusculas(atual) +
                                              "\", digite o novo nome abaixo e clique em OK.",
                                          "Editar Nome de Carteira", atual),
               true);
}

void AbasCarteira::cmdExcluir_Click() {
  FechaCart();
  BancoDados& banco = CarteiraAberta(servicos_.banco);
  // Kept from before the questions, so the check and the deletion work on the same portfolio.
  const int codigo = janela_.Estado().carteira;
  // Asked before the confirmation, so the user is not made to confirm a deletion that would be
  // refused.
  const FimCadastro pode = PodeExcluirCarteira(banco, codigo);
  if (pode == FimCadastro::UnicaCarteira || pode == FimCadastro::ComOperacoes) {
    servicos_.dialogos.Mensagem(pode == FimCadastro::UnicaCarteira ? "Não é possível excluir a única Carteira cadastrada."
                                                                   : MensagemComOperacoes(),
                                "Carteira Não Excluída", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  if (pode != FimCadastro::Feito) return;
  if (servicos_.dialogos.Mensagem("Deseja realmente excluir a Carteira " + Maiusculas(janela_.Estado().nomeCarteira) +
                                      "?",
                                  "Excluir Carteira", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  // The earlier check may be out of date by the time the user answers, so the deletion's own
  // outcome is tested too.
  if (ExcluiCarteira(banco, codigo).fim != FimCadastro::Feito) {
    servicos_.dialogos.Mensagem("Não foi possível excluir a Carteira.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  // The setting may still hold the name of the portfolio just deleted, so it is emptied before the
  // list is loaded again.
  GravaConfig(kAplicacao, kSecaoPref, "CarregaCboCart", "");
  janela_.CarregaCarteiras();
  servicos_.dialogos.Mensagem("Carteira excluída com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

// Common end of both remove buttons. `chave` is the text of the row's first column, shown in the
// question, while `ref` is what identifies the operation to delete. When `chave` is not a whole
// number nothing is deleted, and the grids are just reloaded.
void AbasCarteira::RemoveLinha(int grade, const std::string& chave, const RefOperacao& ref) {
  const std::string nl = "\r\n";
  if (servicos_.dialogos.Mensagem("Tem certeza que deseja excluir a linha" + nl + chave + " definitivamente?" + nl + nl +
                                      "Esta operação não poderá ser desfeita.",
                                  "Remover Linha", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  FechaCart();
  // The operation the row was read with, by its key: another process may
  // have moved it, and a row it already removed is not there to remove.
  if (LeInteiro(chave) && !RemoveOperacao(CarteiraAberta(servicos_.banco), ref))
    servicos_.dialogos.Mensagem("Não foi possível remover a linha " + chave + ".", "Erro", BotoesMsg::Ok,
                                IconeMsg::Critico);
  // Reloaded after a failure as well, since the row may have changed or gone in the meantime.
  janela_.CarregaGrade();
  // Only a change in the open operations goes on to the quotes and the returns; a removal from the
  // history ends with the reload.
  if (grade == 0) {
    janela_.TimerCot_Timer();
    janela_.CalculaRentabilidade(-1);
  }
}

void AbasCarteira::cmdRem_Click() {
  QTableWidget* g = janela_.Grade(0);
  const int linha = LinhaDaSelecao(g);
  const std::string chave = Texto(g, linha, 0);
  if (chave.empty()) {
    // The entry row: nothing to delete, the reload leaves one blank row.
    janela_.CarregaGrade();
    janela_.TimerCot_Timer();
    janela_.CalculaRentabilidade(-1);
    return;
  }
  // The reference is taken from the grid here, before RemoveLinha reloads it and the row number
  // may mean another operation.
  RemoveLinha(0, chave, janela_.RefDaGrade(0, linha));
}

void AbasCarteira::cmdRem2_Click() {
  QTableWidget* g = janela_.Grade(1);
  const int linha = LinhaDaSelecao(g);
  // Data starts at row 1, and this also covers the -1 of a grid without a current row.
  if (linha < 1) return;
  const std::string chave = Texto(g, linha, 0);
  if (chave.empty()) return;
  RemoveLinha(1, chave, janela_.RefDaGrade(1, linha));
}

// One button, two steps, told apart by whether the first box is visible. The first click puts a
// box over each open row and explains what to do; each box then stores its own mark through
// chkAgrup_Click. The second click hides the boxes, asks for confirmation and merges the marked
// rows.
void AbasCarteira::cmdAgrupar_Click() {
  QTableWidget* grade = janela_.Grade(0);
  if (!chkAgrup_[0]->isVisible()) {
    for (size_t i = 0; i < chkAgrup_.size(); ++i) {
      // An empty tag makes chkAgrup_Click ignore the box, so boxes left without a row in this
      // round cannot mark an operation from an earlier one.
      tagAgrup_[i].clear();
      chkAgrup_[i]->setChecked(false);
    }
    CarteiraAberta(servicos_.banco);
    // Marks stored in an earlier round would otherwise be merged along with the new ones, although
    // their boxes now show unchecked.
    LimpaMarcasAgrupamento(ConexaoCart());
    // Row 0 and the blank last row get no box: with 5 grid rows, rows 1 to 3 use boxes 0 to 2.
    // Rows beyond the number of boxes cannot be chosen.
    for (int r = 1; r <= grade->rowCount() - 2 && r <= static_cast<int>(chkAgrup_.size()); ++r) {
      QCheckBox* c = chkAgrup_[static_cast<size_t>(r - 1)];
      tagAgrup_[static_cast<size_t>(r - 1)] = Texto(grade, r, 0);
      // Kept with the box, so that a later click marks the operation read now, whatever the grid
      // shows by then.
      refAgrup_[static_cast<size_t>(r - 1)] = janela_.RefDaGrade(0, r);
      const QTableWidgetItem* tipo = grade->item(r, 1);
      const QRect celula = tipo ? grade->visualItemRect(tipo) : QRect();
      // The box sits just inside the cell, with a minimum size: a cell of 100 by 20 gives 96 by
      // 18, and a missing cell, whose rectangle is empty, gives 40 by 8.
      c->setGeometry(celula.left() + 2, celula.top() + 1, std::max(40, celula.width() - 4),
                     std::max(8, celula.height() - 2));
      QPalette p = c->palette();
      // The box paints its own background, so it takes the cell's colour to blend into the row.
      if (tipo) p.setColor(QPalette::Window, tipo->background().color());
      c->setPalette(p);
      c->show();
      c->raise();
    }
    servicos_.dialogos.Mensagem("Escolha as linhas que deseja que sejam agrupadas e então\r\nclique novamente no botão "
                                "\"Agrupar mesmo papel\".",
                                "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
    return;
  }
  // Hidden before the question, so answering no also ends the round: the next click starts again
  // with all marks cleared.
  for (QCheckBox* c : chkAgrup_) c->hide();
  if (servicos_.dialogos.Mensagem("Deseja realmente agrupar os ativos iguais selecionados em operações abertas?\r\n\r\n"
                                  "ATENÇÃO: Esta operação não poderá ser desfeita.",
                                  "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  FechaCart();
  // The boxes are not read here; the merge works from the marks already stored in the database.
  const ResultadoAgrupamento r = AgrupaMarcadas(CarteiraAberta(servicos_.banco), janela_.Estado().carteira);
  if (!r.ativoRecusado.empty() || !r.ativoSemQuantidade.empty()) {
    // The grids show what is stored: the assets merged before the refusal.
    janela_.CarregaGrade();
    servicos_.dialogos.Mensagem(r.ativoRecusado.empty() ? MensagemQuantidadeZeroAgrupamento(r.ativoSemQuantidade)
                                                        : MensagemRecusaAgrupamento(r.ativoRecusado),
                                "Agrupamento interropido", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  if (r.algumaFundida) {
    janela_.CarregaGrade();
    // The kept row's totals, cost and result follow its new quantity and
    // price: its quantity is committed again as the user would commit it.
    for (int64_t an : r.mantidas)
      for (int linha = 1; linha < grade->rowCount(); ++linha)
        if (LeInteiro(Texto(grade, linha, 0)) == an) {
          // The order matters: the quantity cell must be current before the double click opens it
          // for editing, and the Return key then commits it. The search for each kept key starts
          // again at row 1, since a commit may change the grid.
          grade->setCurrentCell(linha, 6);
          janela_.fgrCart_DblClick(0);
          janela_.txtEdit_KeyDown(Qt::Key_Return);
          break;
        }
    janela_.CalculaRentabilidade(-1);
    return;
  }
  servicos_.dialogos.Mensagem("Não há operações para agrupar.", "Sem operações", BotoesMsg::Ok, IconeMsg::Exclamacao);
}

// Stores or clears the mark as soon as the box is clicked, using the reference saved when the box
// was placed, so the second click on the merge button has nothing left to collect.
void AbasCarteira::chkAgrup_Click(int indice) {
  const std::string& tag = tagAgrup_[static_cast<size_t>(indice)];
  const auto an = LeInteiro(tag);
  if (tag.empty() || !an) return;
  MarcaAgrupamento(CarteiraAberta(servicos_.banco), refAgrup_[static_cast<size_t>(indice)],
                   chkAgrup_[static_cast<size_t>(indice)]->isChecked());
}

void AbasCarteira::cmdExcel_Click() {
  const int aba = janela_.AbaSelecionada();
  // Any tab other than the history and the returns exports the open operations, so the
  // configuration and simulation tabs do too.
  const AbaExportada qual = aba == 3 ? AbaExportada::Rentabilidade : aba == 1 ? AbaExportada::Historico : AbaExportada::Abertas;
  const std::string caminho = servicos_.dialogos.SalvaArquivo(
      "Salvar", "Planilha do Excel (*.xls)|*.xls", CaminhoPrograma("Arquivos/Planilhas"),
      NomePlanilhaCarteira(janela_.Estado().nomeCarteira, qual));
  if (caminho.empty()) return;
  // Each override needs its restore, so no path may return between this line and
  // restoreOverrideCursor.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  int erro = 0;
  if (qual == AbaExportada::Rentabilidade) {
    erro = ExportaRentabilidadeCarteira(caminho, rentabilidade_->Linhas());
  } else {
    // With 6 grid rows, the open operations export rows 1 to 4 and the history rows 1 to 5; row 0
    // is left out of both.
    QTableWidget* g = janela_.Grade(qual == AbaExportada::Historico ? 1 : 0);
    // The open grid's last row is the blank one kept for typing.
    const int ultima = g->rowCount() - (qual == AbaExportada::Abertas ? 2 : 1);
    std::vector<LinhaGradeExportada> linhas;
    for (int r = 1; r <= ultima; ++r) {
      LinhaGradeExportada l;
      // Column 0, the operation's key, is not exported: grid columns 1 to 19 fill positions 0 to
      // 18.
      for (int c = 1; c <= 19; ++c) l[static_cast<size_t>(c - 1)] = Texto(g, r, c);
      linhas.push_back(l);
    }
    erro = ExportaGradeCarteira(caminho, linhas);
  }
  QApplication::restoreOverrideCursor();
  if (erro != 0) {
    servicos_.dialogos.Mensagem("Não foi possível gravar a planilha " + caminho + ".", "Problema Nº " + std::to_string(erro),
                                BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  ExecutaShell(caminho);
}

void AbasCarteira::cmdSalvarSimu_Click() {
  // When the label exists, its text is first brought to plain LF and then to CR LF; in a single
  // step a line end already in CR LF would become CR CR LF. Without the label, the text stored in
  // the settings is used as it is.
  const auto* rotulo = janela_.findChild<QLabel*>("lblResult");
  // The label shows the report's lines; the file keeps them with CR LF.
  const std::string resultado = rotulo ? Substitui(Substitui(S(rotulo->text()), "\r\n", "\n"), "\n", "\r\n")
                                       : LeConfig(kAplicacao, "Teoria", "CarteiraSimu");
  // The result is needed twice: its absence means there is nothing to save, and its value goes
  // into the suggested file name.
  const auto acoes = AcoesDaSimulacao(resultado);
  if (!acoes) {
    servicos_.dialogos.Mensagem("Sem resultado para salvar.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  const std::string caminho = servicos_.dialogos.SalvaArquivo(
      "Salvar", "Arquivo Texto (*.txt)|*.txt", CaminhoPrograma("Arquivos"),
      NomeArquivoSimulacao(*acoes, servicos_.relogio.Agora()));
  if (caminho.empty()) return;
  if (!GravaArquivoTexto(resultado, caminho)) {
    servicos_.dialogos.Mensagem("Não foi possível gravar " + caminho + ".", "Problema Nº 75", BotoesMsg::Ok,
                                IconeMsg::Critico);
    return;
  }
  // Reached only after the write succeeded, so a file that failed to save is not opened.
  ExecutaShell(caminho);
}

}  // namespace qv
