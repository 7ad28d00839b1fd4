// The open-operations grid's cell editor: opening it over a cell, its keys,
// the store of one cell (GravaCelula), the recomputation of the row at each
// commit and the closing of a row whose exit is complete.
#include "common/conversoes.h"
#include "common/trata_erro.h"
#include "data/con_db.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/entrada_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/grade_carteira.h"
#include "portfolio/recalculo_operacao.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTableWidget>

namespace qv {

namespace {

// The columns left out are the number (0), figures that RecalculaLinha writes (8, 13 and 15 to 19)
// and column 5.
bool Editavel(int c) { return (c >= 1 && c <= 7) || (c >= 9 && c <= 12) || c == 14; }

// Column first, then row: column 7 of row 3 is "7-3". LeChave takes it apart in the same order.
std::string ChaveCelula(int coluna, int linha) { return std::to_string(coluna) + "-" + std::to_string(linha); }

// A tag without a dash, such as one that GravaCelula has emptied, gives column 0 and row 0. Row 0
// is refused by GravaCelula, so a late commit with no cell behind it stores nothing.
std::pair<int, int> LeChave(const std::string& tag) {
  const size_t p = tag.find('-');
  if (p == std::string::npos) return {0, 0};
  return {std::atoi(tag.substr(0, p).c_str()), std::atoi(tag.substr(p + 1).c_str())};
}

// Guards the commit against the focus events it causes itself.
struct Confirmando {
  // The earlier value is put back rather than false, because guards nest: the combo's Enter runs
  // the text editor's Enter inside its own, and the flag must last until the outer one ends.
  explicit Confirmando(bool& f) : f_(f), antes_(f) { f_ = true; }
  ~Confirmando() { f_ = antes_; }
  bool& f_;
  bool antes_;
};

}  // namespace

std::pair<int, int> frmCarteira::ChaveEditor(const QWidget* editor) const {
  return LeChave(editor == cboEdit_ ? tagCbo_ : tagTxt_);
}

// The cell's rectangle is relative to the grid's viewport, so its corner is mapped to the window
// before the editor is placed there. Focus is given last, once the editor is shown and on top.
void frmCarteira::PosicionaEditor(QWidget* editor, int linha, int coluna) {
  QTableWidget* grade = fgrCart_[0];
  const QRect r = grade->visualRect(grade->model()->index(linha, coluna));
  const QPoint topo = grade->viewport()->mapTo(this, r.topLeft());
  editor->setGeometry(topo.x(), topo.y(), r.width(), std::max(r.height(), editor->sizeHint().height() * 0 + r.height()));
  editor->show();
  editor->raise();
  editor->setFocus();
}

// Opens an editor in the open-operations grid alone; a double click in the history changes
// nothing. Row 0 is not an operation and is refused with the columns that cannot be edited.
void frmCarteira::fgrCart_DblClick(int indice) {
  if (indice != 0) return;
  FechaCart();
  Cart();
  QTableWidget* grade = fgrCart_[0];
  const int linha = grade->currentRow(), coluna = grade->currentColumn();
  if (linha < 1 || !Editavel(coluna)) return;
  AbreEditor(coluna, linha);
}

// Each editor gets its cell's key in its tag before it is shown. The commit takes column and row
// from that tag, not from the grid's selection, which may have moved meanwhile.
void frmCarteira::AbreEditor(int coluna, int linha) {
  const QTableWidgetItem* it = fgrCart_[0]->item(linha, coluna);
  // A valuation's figure is not the user's: the editor starts empty there.
  const std::string texto = it && it->data(Qt::UserRole).toString() == "mercado" ? "" : Celula(0, linha, coluna);
  if (coluna == 1 || coluna == 2) {
    cboEdit_->clear();
    if (coluna == 1)
      cboEdit_->addItems({"Comprado", "Vendido"});
    else
      for (const std::string& nome : CorretorasAtivas(Cart())) cboEdit_->addItem(Q(nome));
    // A text that is not in the list, an empty cell's for instance, selects the first entry.
    const int i = cboEdit_->findText(Q(texto));
    cboEdit_->setCurrentIndex(i >= 0 ? i : 0);
    tagCbo_ = ChaveCelula(coluna, linha);
    PosicionaEditor(cboEdit_, linha, coluna);
    return;
  }
  txtEdit_->setText(Q(texto));
  txtEdit_->selectAll();
  tagTxt_ = ChaveCelula(coluna, linha);
  PosicionaEditor(txtEdit_, linha, coluna);
}

void frmCarteira::fgrCart_KeyPress(int indice, int caractere) {
  QTableWidget* grade = fgrCart_[static_cast<size_t>(indice)];
  if (caractere == 13 || caractere == 'q') {
    fgrCart_DblClick(indice);
    return;
  }
  // The point commits an empty text to the current cell through the normal Enter path, without
  // opening the editor. The tag has to be set first, since that path finds its cell by it.
  if (caractere == '.' && indice == 0) {
    if (grade->currentRow() < 1) return;
    txtEdit_->clear();
    tagTxt_ = ChaveCelula(grade->currentColumn(), grade->currentRow());
    txtEdit_KeyDown(Qt::Key_Return);
    return;
  }
  // Any other key opens the cell and replaces its text with the character typed. The visibility
  // test leaves out the cells that opened the combo or were refused; the cursor goes behind the
  // character so that typing continues.
  fgrCart_DblClick(indice);
  if (indice == 0 && txtEdit_->isVisible()) {
    txtEdit_->setText(QString(QChar(caractere)));
    txtEdit_->deselect();
    txtEdit_->setCursorPosition(1);
  }
}

// Enter stores the choice and then lets the text editor's Enter recompute the row, so both editors
// share one path of recalculation and closing.
void frmCarteira::cboEdit_KeyDown(int tecla) {
  if (!fraForm_[0]->isVisible()) return;
  const auto [coluna, linha] = ChaveEditor(cboEdit_);
  QTableWidget* grade = fgrCart_[0];
  switch (tecla) {
    case Qt::Key_Return: {
      // Hiding the combo and moving the focus below would otherwise be taken for the user leaving
      // the editor.
      Confirmando guarda(confirmando_);
      std::string texto = S(cboEdit_->currentText());
      const bool gravou = GravaCelula(coluna, linha, texto) == -1;
      if (gravou) {
        DefineCelula(0, linha, coluna, texto);
        txtEdit_->setText(Q(texto));
      }
      grade->setCurrentCell(linha, coluna < kColunas - 1 ? coluna + 1 : coluna);
      cboEdit_->hide();
      grade->setFocus();
      if (gravou) {
        // The tag is written here, after the store, because GravaCelula empties both tags when it
        // succeeds. The Enter that follows stores the same text once more and goes on to
        // RecalculaLinha.
        tagTxt_ = ChaveCelula(coluna, linha);
        txtEdit_KeyDown(Qt::Key_Return);
      }
      return;
    }
    case Qt::Key_Escape:
      cboEdit_->hide();
      grade->setFocus();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // The arrow commits first, and that already moves the selection one column right; the row
      // step is then added. Down from column 2 of row 3 ends in column 3 of row 4, if that row
      // exists.
      cboEdit_KeyDown(Qt::Key_Return);
      const int atual = grade->currentRow();
      if (tecla == Qt::Key_Up && atual > 1) grade->setCurrentCell(atual - 1, grade->currentColumn());
      if (tecla == Qt::Key_Down && atual < grade->rowCount() - 1) grade->setCurrentCell(atual + 1, grade->currentColumn());
      return;
    }
    default: return;
  }
}

void frmCarteira::txtEdit_KeyDown(int tecla) {
  if (!fraForm_[0]->isVisible()) return;
  const auto [coluna, linha] = ChaveEditor(txtEdit_);
  e_.TeclaNoEditor = true;
  QTableWidget* grade = fgrCart_[0];
  switch (tecla) {
    case Qt::Key_Return: EnterTexto(coluna, linha); break;
    case Qt::Key_Escape:
      txtEdit_->hide();
      grade->setFocus();
      break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // A hidden editor has nothing to commit, and the arrow just moves the selection.
      if (txtEdit_->isVisible()) EnterTexto(coluna, linha);
      const int atual = grade->currentRow();
      if (tecla == Qt::Key_Up && atual > 1) grade->setCurrentCell(atual - 1, grade->currentColumn());
      if (tecla == Qt::Key_Down && atual < grade->rowCount() - 1) grade->setCurrentCell(atual + 1, grade->currentColumn());
      break;
    }
    default: break;
  }
  // Removes an override cursor that the commit may have left; Qt ignores the call when none is
  // set.
  QApplication::restoreOverrideCursor();
}

// The commit in order: store the cell, recompute the row, bring the balances up to date, refill
// the grids if the rows had moved, then leave the editor. A refused text skips the recomputation
// but still closes the editor.
void frmCarteira::EnterTexto(int coluna, int linha) {
  Confirmando guarda(confirmando_);
  gradeDesatualizada_ = false;
  std::string texto = S(txtEdit_->text());
  // Side and broker keep the spelling of the combo's list; the side is later compared with
  // "Comprado" letter by letter.
  if (coluna != 1 && coluna != 2) texto = Maiusculas(texto);
  if (GravaCelula(coluna, linha, texto) == -1) {
    RecalculaLinha(coluna, linha, texto);
    // The commit changed the row's totals, cost or result, or closed it:
    // the balance panel follows at once, not at the next fill.
    CalculaSaldos();
  }
  if (gradeDesatualizada_) {
    // Another process moved the rows: the grids show them where they are
    // now, and the selection follows the edited operation.
    gradeDesatualizada_ = false;
    // The reference is taken before the refill, while the row number still means the edited
    // operation. If the operation is not found afterwards, the old row number stays and FimEnter
    // limits it.
    const RefOperacao ref = RefDaGrade(0, linha);
    CarregaGrade();
    if (const int l = LinhaDaRef(0, ref); l > 0) linha = l;
  }
  FimEnter(coluna, linha);
}

void frmCarteira::FimEnter(int coluna, int linha) {
  QTableWidget* grade = fgrCart_[0];
  // A refill can leave fewer rows than before, so the row is held to the last one.
  const int l = std::min(linha, grade->rowCount() - 1);
  grade->setCurrentCell(l, coluna < kColunas - 1 ? coluna + 1 : coluna);
  txtEdit_->hide();
  grade->setFocus();
}

// Stores one cell, as a new operation when the row has no number yet and as an update otherwise.
// Nothing is written until ArmazenaCelula has accepted the text; what it returns holds the table's
// column, the value to store and the text to show.
int frmCarteira::GravaCelula(int coluna, int linha, std::string& texto) {
  ErroAtual().ErroIndice = 441;
  FechaCart();
  BancoDados& banco = Cart();
  QTableWidget* grade = fgrCart_[0];
  if (linha < 1 || linha >= grade->rowCount()) return 0;
  ErroAtual().ErroIndice = 442;
  const std::string numero = Celula(0, linha, 0);
  const auto armazenada = ArmazenaCelula(coluna, texto, e_.CasasDecimais, servicos_.relogio.Agora().ano);
  if (!armazenada) {
    // Refused like any text that is no number, but a number too large to
    // keep would otherwise look as if Enter did nothing.
    if (NumeroGrandeDemais(coluna, texto))
      servicos_.dialogos.Mensagem("Número fora do limite permitido!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return 0;
  }
  ErroAtual().ErroIndice = 449;
  // The first cell typed in the entry row creates the operation with that single field. Its number
  // and key are put in the row at once, so the next commit there updates this operation instead of
  // inserting another.
  if (numero.empty()) {
    const auto nova = InsereOperacaoRef(banco, e_.carteira, armazenada->coluna, armazenada->valor);
    if (!nova) {
      TrataErroCarteira("-2147467259", banco.UltimoErro());
      return 0;
    }
    DefineCelula(0, linha, 0, ZerosEsquerda(static_cast<double>(nova->an)));
    DefineRef(0, linha, *nova);
  } else {
    if (!LeInteiro(numero)) {
      TrataErroCarteira("13", "Tipo incompatível");
      return 0;
    }
    // The cell is written to the operation the row was read with, by its
    // key: another process may have removed rows and moved this one.
    const RefOperacao ref = RefDaGrade(0, linha);
    if (!GravaCampoOperacao(banco, ref, armazenada->coluna, armazenada->valor)) {
      // Tells the two reasons for a failed write apart. A count of zero for the key means the
      // operation is gone; a null, from a reference without a key, says nothing about that and is
      // reported as a database error.
      const Valor ha = ref.chave ? banco.ConsultaValor("SELECT count(*) FROM tblCart WHERE Chave = ? AND Carteira = ?",
                                                       {*ref.chave, ref.carteira})
                                 : Valor();
      if (!ha.EhNulo() && ha.Inteiro() == 0)
        OperacaoSumiu();
      else
        TrataErroCarteira("-2147467259", banco.UltimoErro());
      return 0;
    }
    // The key still finds the operation but its number has changed. Only the number cell is put
    // right here; the refill waits for EnterTexto, because the rest of the commit still works with
    // this row index.
    if (const auto agora = LeOperacao(banco, ref); agora && (*agora)["AN"].Inteiro() != ref.an) {
      DefineCelula(0, linha, 0, ZerosEsquerda(static_cast<double>((*agora)["AN"].Inteiro())));
      gradeDesatualizada_ = true;
    }
  }
  texto = armazenada->mostrado;
  ErroAtual().ErroIndice = 4412;
  tagTxt_.clear();
  tagCbo_.clear();
  // numero was read before the insert, so it is still empty for an operation created just now, and
  // only then does this run.
  if (numero.empty()) cmdAdd_Click();
  return -1;
}

// Recomputes from the cells, not from the stored fields, so the row has to show the new text
// before anything is read. The stored record supplies the earlier totals and the adjustment.
// Totals are saved even when the row is incomplete; the remaining figures and the closing step
// need a complete one.
void frmCarteira::RecalculaLinha(int coluna, int linha, const std::string& texto) {
  QTableWidget* grade = fgrCart_[0];
  grade->setCurrentCell(linha, grade->currentColumn());
  DefineCelula(0, linha, coluna, texto);
  // Without a number there is no operation to write the results to.
  if (!LeInteiro(Celula(0, linha, 0))) return;
  const RefOperacao ref = RefDaGrade(0, linha);
  BancoDados& banco = Cart();
  const auto registro = LeOperacao(banco, ref);
  // A row begun in another column has no side typed yet: it is computed,
  // and shown, as the side it is stored with (a purchase when none).
  if (Celula(0, linha, 1).empty())
    DefineCelula(0, linha, 1, registro && ValorVerdadeiro((*registro)["Vendido"]) ? "Vendido" : "Comprado");
  const std::string lado = Celula(0, linha, 1);
  // A new symbol gets its quote now rather than at the next tick. The tag "3" carries the call
  // past the open editor, and the test for an empty tag keeps it from starting inside a refresh
  // that is already running.
  if (coluna == 3 && e_.tagTimerCot.empty()) {
    e_.tagTimerCot = "3";
    TimerCot_Timer();
    grade->setCurrentCell(linha, grade->currentColumn());
  }
  for (int c : {4, 9}) DefineCelula(0, linha, c, DataReescrita(Celula(0, linha, c)));
  if (lado == "Comprado")
    PintaCelula(0, linha, 1, 255, 255, 224);
  else
    PintaCelula(0, linha, 1, 255, 192, 255);

  EntradaRecalculo e;
  e.comprado = lado == "Comprado";
  e.simbolo = Celula(0, linha, 3);
  const PapelCarteira papel = LePapelCarteira(e.simbolo);
  e.classe = papel.lido ? ClassificaProduto(papel.descricao, e.simbolo) : ClasseProduto::Acao;
  e.cotadoPorMil = papel.cotadoPorMil;
  // Quantities are read as whole units and prices in kEscalaValor; the results come back in
  // kEscalaValor too, as the formatting below shows.
  e.qtde1 = LeEscalado(Celula(0, linha, 6), 1);
  e.preco1 = LeEscalado(Celula(0, linha, 7), kEscalaValor);
  e.qtde2 = LeEscalado(Celula(0, linha, 11), 1);
  e.preco2 = LeEscalado(Celula(0, linha, 12), kEscalaValor);
  e.data1 = Celula(0, linha, 4);
  e.data2 = Celula(0, linha, 9);
  e.casas = e_.CasasDecimais;
  e.taxas = e_.taxas;
  if (registro) {
    e.total1Guardado = LeValorGuardado(registro->Texto("Total1"));
    e.total2Guardado = LeValorGuardado(registro->Texto("Total2"));
    e.ajusteGuardado = LeValorGuardado(registro->Texto("Ajuste"));
  }
  // With no brokerage found for the name in column 2, both fields keep the values they start with.
  if (const auto corretagem = LeCorretagem(banco, Celula(0, linha, 2))) {
    e.corretReal = corretagem->real;
    e.corretPerc = corretagem->perc;
  }
  // Entry price, exit price and symbol are coloured together by the sign of the outcome: yellow
  // for zero, green above, red below. The side is passed along because the same two prices mean
  // opposite outcomes for a purchase and a sale.
  if ((coluna == 7 || coluna == 12) && e.preco2) {
    if (const auto cor = CorResultado(Celula(0, linha, 7), Celula(0, linha, 12), !e.comprado))
      for (int c : {12, 3, 7}) {
        if (*cor == 0)
          PintaCelula(0, linha, c, 255, 255, 224);
        else if (*cor > 0)
          PintaCelula(0, linha, c, 192, 255, 192);
        else
          PintaCelula(0, linha, c, 255, 192, 192);
      }
  }
  const ResultadoRecalculo r = RecalculaOperacao(e);
  Campos campos;
  // The cell shows the total rounded to the chosen decimals, while the bank receives the whole
  // scaled integer as text.
  if (r.total1) {
    DefineCelula(0, linha, 8, FormataEscalado(*r.total1, kEscalaValor, e_.CasasDecimais));
    campos.push_back({"Total1", std::to_string(*r.total1)});
  }
  if (r.total2) {
    DefineCelula(0, linha, 13, FormataEscalado(*r.total2, kEscalaValor, e_.CasasDecimais));
    campos.push_back({"Total2", std::to_string(*r.total2)});
  }
  // An operation that is not complete keeps its totals and stops here, so the closing question is
  // not reached.
  if (r.fim != FimRecalculo::Completo) {
    GravaCamposOperacao(banco, ref, campos);
    return;
  }
  // The cost shown and the cost stored are separate results of the calculation; the one saved
  // below is r.custo.
  DefineCelula(0, linha, 15, FormataEscalado(r.custoMostrado, kEscalaValor, e_.CasasDecimais));
  DefineCelula(0, linha, 18, r.oper);
  if (r.ajusteNovo) DefineCelula(0, linha, 14, FormataEscalado(0, kEscalaValor, e_.CasasDecimais));
  DefineCelula(0, linha, 16, FormataEscalado(r.result, kEscalaValor, e_.CasasDecimais));
  // The return is held in hundredths: 525 is shown as 5.25. When there is none the cell is emptied
  // and a null is stored, not a zero.
  DefineCelula(0, linha, 17, r.rentab ? FormataEscalado(*r.rentab, 100, 2) : "");
  DefineCelula(0, linha, 19, FormataEscalado(r.ir, kEscalaValor, 2));
  campos.push_back({"Oper", r.oper});
  campos.push_back({"Custo", std::to_string(r.custo)});
  campos.push_back({"Ajuste", std::to_string(r.ajuste)});
  campos.push_back({"Result", std::to_string(r.result)});
  campos.push_back({"Rentab", r.rentab ? Valor(std::to_string(*r.rentab)) : Valor()});
  campos.push_back({"IR", std::to_string(r.ir)});
  GravaCamposOperacao(banco, ref, campos);
  // The record is read again because the closing step decides from the stored quantities and
  // copies stored fields into a new operation.
  if (const auto registro = LeOperacao(banco, ref)) PassoFechamento(coluna, linha, *registro);
}

// Decides what a completed row becomes. Equal quantities offer a plain closing; different ones
// offer a split, after which the row is recomputed and comes back here with equal quantities.
void frmCarteira::PassoFechamento(int coluna, int linha, const Linha& registro) {
  BancoDados& banco = Cart();
  const RefOperacao ref = qv::RefDaLinha(registro);
  const int64_t q1 = LeValorGuardado(registro.Texto("Qtde1")).value_or(0);
  const int64_t q2 = LeValorGuardado(registro.Texto("Qtde2")).value_or(0);
  const std::string nl = "\r\n";
  // During an automatic load the answer is no without a dialog, so no row is closed or split
  // behind the user's back.
  auto pergunta = [&](const std::string& texto, int padrao) {
    return !e_.CargaAutomatica && servicos_.dialogos.Mensagem(texto, "Fechar Operação", BotoesMsg::SimNao,
                                                              IconeMsg::Pergunta, padrao) == RespostaMsg::Sim;
  };
  auto naoFecha = [&] {
    GravaCampoOperacao(banco, ref, "Fechado", false);
    PintaCelula(0, linha, 0, 224, 224, 224);
  };
  if (q2 != q1) {
    const bool parcial = q2 < q1;
    const bool sim = pergunta(parcial ? "Fechar esta operação de forma parcial?" + nl + nl +
                                            "Parte dela será mandada para o histórico" + nl + "de operações."
                                      : "Fechar esta operação e abrir outra inversa?" + nl + nl +
                                            "A parte fechada será mandada para o histórico" + nl + "de operações.",
                              1);
    if (!sim) return naoFecha();
    // Set before the recomputation at the end of this branch, whose second visit here would
    // otherwise ask again about a closing already agreed to.
    e_.SuprimeAvisoLinha = true;
    const bool vendido = ValorVerdadeiro(registro["Vendido"]);
    const int64_t corretagem = LeCorretagem(banco, registro.Texto("Corret")).value_or(CorretagemCarteira{}).real;
    Campos fechada{{"Fechado", true}};
    Campos nova{{"Corret", registro["Corret"]}, {"Ativo", registro["Ativo"]}};
    // Partial exit: with 100 in and 40 out, the closed part keeps 40 and a new operation takes the
    // other 60, on the same side and with the original entry date, time and price.
    if (parcial) {
      nova.push_back({"Data1", registro["Data1"]});
      nova.push_back({"Hora1", registro["Hora1"]});
      nova.push_back({"Qtde1", std::to_string(q1 - q2)});
      nova.push_back({"Preco1", registro["Preco1"]});
      nova.push_back({"Vendido", vendido});
      fechada.push_back({"Qtde1", std::to_string(q2)});
      DefineCelula(0, linha, 6, FormataEscalado(q2, 1, 0));
    } else {
      // Exit larger than the entry: with 100 in and 130 out, the closed part exits 100 and a new
      // operation opens with 30 on the opposite side. What was the exit date, time and price
      // becomes its entry.
      nova.push_back({"Data1", registro["Data2"]});
      nova.push_back({"Hora1", registro["Hora2"]});
      nova.push_back({"Qtde1", std::to_string(q2 - q1)});
      nova.push_back({"Preco1", registro["Preco2"]});
      nova.push_back({"Vendido", !vendido});
      fechada.push_back({"Qtde2", std::to_string(q1)});
      DefineCelula(0, linha, 11, FormataEscalado(q1, 1, 0));
    }
    nova.push_back({"Ajuste", std::to_string(corretagem * 100)});
    // On failure the recomputation that would clear the flag is not reached, so it is cleared
    // here. The refill takes back the quantity already changed in the cell, and comes after the
    // error has been reported.
    if (!DivideOperacao(banco, ref, fechada, nova)) {
      e_.SuprimeAvisoLinha = false;
      TrataErroCarteira("-2147467259", banco.UltimoErro());
      CarregaGrade();
      return;
    }
    // The closed part is recomputed with its new quantity, from the cells
    // as the split left them.
    RecalculaLinha(coluna, linha, Celula(0, linha, coluna));
    return;
  }
  fgrCart_[0]->setCurrentCell(linha, 0);
  if (!e_.SuprimeAvisoLinha) {
    if (pergunta("Fechar esta operação?" + nl + nl + "Ela será mandada para o histórico" + nl + "de operações.", 2)) {
      GravaCampoOperacao(banco, ref, "Fechado", true);
      // This colour also keeps the row out of CalculaRentabilidade's totals while it remains in
      // the open grid.
      PintaCelula(0, linha, 0, 255, 224, 192);
      servicos_.dialogos.Mensagem("Esta linha será listada no histórico" + nl + "de operações na próxima vez que" + nl +
                                      "esta tela for acessada.",
                                  "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
    } else {
      naoFecha();
    }
    return;
  }
  // Reached after a split, when the question has been answered already: the refill brings in the
  // new operation, and the flag is cleared so that the next closing asks again.
  CarregaGrade();
  e_.SuprimeAvisoLinha = false;
}

}  // namespace qv
