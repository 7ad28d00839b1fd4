// The quote refresh of the open operations (TimerCot) and their valuation
// (CalculaRentabilidade): the live prices are subscribed and kept in
// CarteiraCot, each open row without a typed exit is marked to market in
// its own columns, and the portfolio's return is shown.
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "common/trata_erro.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "platform/textos.h"
#include "platform/texto_qt.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/grade_carteira.h"
#include "portfolio/valoriza_carteira.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <set>

namespace qv {

namespace {

// The dash belongs to the match: with window number 2 the suffix is "-2", which a key of window
// 12, ending in "-12", does not end with.
std::string SufixoJanela() { return "-" + std::to_string(SessaoAtual().NumJanela); }

// True for keys of the form that TimerCot_Timer writes, "Cart", grid row, suffix: "Cart5-2" is
// window 2's. The size test comes before the compare because the start position is a subtraction
// of unsigned sizes, which would wrap for a key shorter than the suffix.
bool ChaveDestaJanela(const std::string& chave) {
  const std::string sufixo = SufixoJanela();
  return chave.rfind("Cart", 0) == 0 && chave.size() > sufixo.size() &&
         chave.compare(chave.size() - sufixo.size(), sufixo.size(), sufixo) == 0;
}

}  // namespace

// Other windows keep their subscriptions in the same section, so the entries are removed one by
// one by their suffix and the section is never emptied as a whole.
void frmCarteira::RemoveAssinaturasCarteira() {
  for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoGrafAbertPapel))
    if (ChaveDestaJanela(chave)) ApagaConfig(kAplicacao, kSecaoGrafAbertPapel, chave);
}

// One pass of the refresh, run by the timer and also directly by RecalculaLinha when a symbol is
// typed. The interval is set again first, so the early returns below leave the next pass due in 30
// seconds; only test mode stops the timer.
void frmCarteira::TimerCot_Timer() {
  TimerCot_->setInterval(30000);
  TimerCot_->start();
  if (SessaoAtual().ModoTeste == "Teste") {
    TimerCot_->stop();
    e_.tagTimerCot.clear();
    return;
  }
  if (LeConfig(kAplicacao, kSecaoPref, "AtFech") == "1") return;
  // An open text editor postpones the pass, since the grid under it is about to be hidden. The tag
  // "3" is RecalculaLinha's mark: its call comes while the editor may still be showing and has to
  // go through.
  if (txtEdit_->isVisible() && e_.tagTimerCot != "3") {
    e_.tagTimerCot.clear();
    return;
  }
  e_.tagTimerCot.clear();
  const DataHora agora = servicos_.relogio.Agora();
  char data[32], hora[32];
  std::snprintf(data, sizeof data, "%02d/%02d/%04d", agora.dia, agora.mes, agora.ano);
  std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", agora.hora, agora.minuto, agora.segundo);
  QTableWidget* grade = fgrCart_[0];
  grade->hide();
  // The subscriptions are this window's set as it stands now.
  RemoveAssinaturasCarteira();
  // Two rows with the same symbol give one subscription, under the number of the first: with ABC
  // in rows 1 and 4 only row 1 writes a key.
  std::set<std::string> vistos;
  std::vector<std::pair<std::string, int64_t>> precos;
  for (int l = 1; l < grade->rowCount(); ++l) {
    const std::string simbolo = Celula(0, l, 3);
    if (simbolo.empty() || !vistos.insert(simbolo).second) continue;
    // The feeder is asked with the trimmed upper-case symbol, but precos keeps the text as the
    // cell has it, because CalculaRentabilidade looks the price up by the operation's own Ativo
    // text.
    const std::string chave = MaiusculasAscii(AparaEspacos(simbolo));
    GravaConfig(kAplicacao, kSecaoGrafAbertPapel, "Cart" + std::to_string(l) + SufixoJanela(), chave);
    if (const auto p = PrecoDoRegistroVivo(LeConfig(kAplicacao, kSecaoFeeder, chave), chave))
      precos.push_back({simbolo, *p});
  }
  if (vistos.empty()) {
    grade->show();
    return;
  }
  // While the tag is not empty, RecalculaLinha starts no refresh of its own. It has to be emptied
  // again on the way out, or a newly typed symbol would no longer fetch its price at once.
  e_.tagTimerCot = "1";
  // One reading of the clock stamps Data, Hora and each price entry. The valuation reads all three
  // back, so they are written before it is called.
  GravaConfig(kAplicacao, "CarteiraCot", "Data", data);
  GravaConfig(kAplicacao, "CarteiraCot", "Hora", hora);
  for (const auto& [simbolo, p] : precos)
    GravaConfig(kAplicacao, "CarteiraCot", simbolo, std::string(data) + " " + hora + " " + std::to_string(p));
  // With no live price in this pass the valuation is skipped, and the marks and the return label
  // stay as they were.
  if (!precos.empty()) CalculaRentabilidade(0);
  e_.tagTimerCot.clear();
  grade->show();
}

// Works in two passes: the stored rows are marked and written together, then each grid row is read
// back from the bank to be shown and summed. With mostrar at -1 the total also appears in a
// message; the timer passes 0 and just the label changes.
void frmCarteira::CalculaRentabilidade(int mostrar) {
  ErroAtual().ErroIndice = 41;
  const bool soFechamento = !LeConfig(kAplicacao, kSecaoPref, "AtFech").empty();
  const std::string dataCot = soFechamento ? "" : LeConfig(kAplicacao, "CarteiraCot", "Data");
  const std::string horaCot = soFechamento ? "00:00" : LeConfig(kAplicacao, "CarteiraCot", "Hora");
  // The busy cursor and CargaAutomatica are undone together after the second pass. An exit added
  // between must undo both, as PassoFechamento asks nothing while CargaAutomatica is set.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  e_.CargaAutomatica = true;
  BancoDados& banco = Cart();
  // The open rows without a typed exit, marked from their stored entry.
  // By key: a removal in another process between this read and the write
  // must not put one operation's mark on another.
  std::vector<std::pair<RefOperacao, Campos>> marcas;
  const Resultado r = banco.Consulta("SELECT * FROM tblCart WHERE Carteira = ? ORDER BY AN", {e_.carteira});
  for (const Linha& l : r) {
    const std::string simbolo = l.Texto("Ativo");
    if (simbolo.empty() || ValorVerdadeiro(l["Fechado"]) || !l.Texto("Preco2").empty()) continue;
    std::optional<CotacaoMercado> cot;
    // A live price is taken when the entry yields one for this date and time; otherwise, or when
    // only closings are wanted, the daily closing is used.
    if (!soFechamento)
      if (const auto p = PrecoDaEntradaCarteiraCot(LeConfig(kAplicacao, "CarteiraCot", simbolo), dataCot, horaCot))
        cot = CotacaoMercado{*p, DataParaAMD(dataCot).value_or("")};
    if (!cot) cot = FechamentoDiario(simbolo);
    const PapelCarteira papel = LePapelCarteira(simbolo);
    const CorretagemCarteira corretagem = LeCorretagem(banco, l.Texto("Corret")).value_or(CorretagemCarteira{});
    marcas.push_back({RefDaLinha(l),
                      MarcaMercado(l, cot, horaCot,
                                   papel.lido ? ClassificaProduto(papel.descricao, simbolo) : ClasseProduto::Acao,
                                   papel.cotadoPorMil, corretagem.real, corretagem.perc, e_.taxas, e_.CasasDecimais)});
  }
  const bool gravou = GravaMarcasMercado(banco, marcas);
  // The open grid shows the new marks; rows with a typed exit keep theirs.
  QTableWidget* grade = fgrCart_[0];
  grade->hide();
  int64_t investido = 0, resultado = 0;
  for (int n = 1; n < grade->rowCount(); ++n) {
    const auto an = LeInteiro(Celula(0, n, 0));
    if (Celula(0, n, 3).empty() || !an) continue;
    const QTableWidgetItem* numero = grade->item(n, 0);
    // The colour is a state here: PassoFechamento gives it to the number cell of a row it closes,
    // which stays listed until the next fill. Changing it there means changing it here.
    if (numero && numero->background().color() == QColor(255, 224, 192)) continue;  // closed since the fill
    const auto linha = LeOperacao(banco, RefDaGrade(0, n));
    if (!linha) continue;
    const auto textos = TextosDaLinha(*linha, e_.CasasDecimais, true);
    if (!textos) continue;
    if (textos->comMercado) MostraMercado(0, n, *textos);
    // A row without a quote is out of the totals.
    if (textos->semCotacao) continue;
    // A marked row adds its market result, the others their stored Result; a missing figure counts
    // as zero.
    investido += LeValorGuardado(linha->Texto("Total1")).value_or(0);
    resultado += LeValorGuardado(linha->Texto(textos->comMercado ? "MercResult" : "Result")).value_or(0);
  }
  grade->show();
  e_.CargaAutomatica = false;
  QApplication::restoreOverrideCursor();
  if (!gravou) {
    TrataErroCarteira("-2147467259", banco.UltimoErro());
    return;
  }
  CalculaSaldos();
  // Tenths of a percent: a result of 50 on 1000 gives 50 * 1000 / 1000 = 50, shown as 5.0. The
  // product is made in 128 bits so that large totals do not overflow.
  const int64_t decimos = investido != 0 ? DivideArredondando(static_cast<__int128>(resultado) * 1000, investido) : 0;
  if (investido != 0 && mostrar == -1)
    servicos_.dialogos.Mensagem("Rentabilidade Total da Carteira:\r\n\r\nR$ " +
                                    FormataEscalado(resultado, kEscalaValor, 2) + "  -  " +
                                    FormataEscalado(decimos, 10, 1) + " %",
                                "Quorvex");
  lblRent_->setStyleSheet(resultado > 0 ? "background: rgb(192,255,192); color: black;"
                                        : "background: rgb(255,0,0); color: white;");
  lblRent_->clear();
  // With nothing invested there is no percentage to divide for, and the label stays empty.
  if (investido != 0) {
    const int64_t centesimos = DivideArredondando(static_cast<__int128>(resultado) * 10000, investido);
    lblRent_->setText(Q("Rentab.   R$ " + FormataEscalado(resultado, kEscalaValor, 2) + "   " +
                        FormataEscalado(centesimos, 100, 2) + " %"));
  }
}

}  // namespace qv
