/*
 * Runs one pass of the robot engine over the table of rows and writes the totals the manager
 * window shows. ProcessaRobosVX resets the displayed state, fetches the router's answers ahead,
 * visits each row in order, turns the numeric sums into texts and closes the pass. A row's lStatus
 * decides its step, and the entry and exit rules called from here move it from one status to the
 * next. PassoVX carries what the rows of a pass share: the sums, the clock reading and the
 * outputs. The sums must be closed before the epilogue, which reads them back as text.
 */
#include "robos/motor_robos.h"

#include "common/md5.h"
#include "robos/comandos_vx.h"
#include "robos/config_robos_vx.h"
#include "robos/epilogo_vx.h"
#include "robos/passo_vx.h"
#include "robos/regras_saida_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kZeradoVX = "ZERADO VIA BRENQUIL";
constexpr std::string_view kControlesVX = "CONTROLES DE ROBÔS";

// Rewrites the caption without a robot count; the visits of the pass append the count again, row
// by row.
void Cabecalho(EstadoGerenciadorVX& e) {
  if (e.ZeradoRemoto) {
    e.cabecalhoVermelho = true;
    e.lblControlRobos = kZeradoVX;
  } else {
    e.cabecalhoVermelho = false;
    e.lblControlRobos = kControlesVX;
  }
}

// Hides the panels and sets the counters to neutral texts, so nothing of the pass before is left
// when the new totals are written. Epilogo shows the panels again, except when it finds no robots.
void Preludio(PassoVX& p) {
  EstadoGerenciadorVX& e = p.e;
  e.DataHoje = DataCurtaVX(p.agora);
  // Creates the day's folder now, because GravaLogVX only builds the path and does not create it.
  PastaLogDiaVX(p.c, p.agora, true);
  e.win.resumoVisivel = e.ind.resumoVisivel = false;
  e.cabecalhoVisivel = false;
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.contadoresVisiveis = false;
    v.lvxQt = v.lvxVend = v.lvxRobos = v.lvxFinanc = "0";
    v.lvxCyborg = "...";
  }
  for (GrupoStopVX& g : e.grupos) {
    g.l2CyborgVisivel = false;
    g.l2NroVisivel = false;
  }
  e.win.cyborgVisivel = e.ind.cyborgVisivel = false;
  // Made once here for the whole pass, by the same function that makes the key sent on switching
  // on.
  p.ChaveRobo = ChaveRoboVX(p.c.sessao, p.c.config);
  for (GrupoStopVX& g : e.grupos) {
    g.l2Nro = "0";
    g.l2Cyborg = "...";
  }
  for (ContratoVX* k : {&e.win, &e.ind}) {
    k->Cyborg = "...";
    k->Financ = k->Qtde = k->Vend = k->Robos = "0";
  }
  e.TotalRobos = 0;
  e.TotalGrupo.fill(0);
}

// The Stats rule: the day skipped on a negative market statistic, unless
// the robot already prepared an entry today.
void RegraStats(PassoVX& p, LinhaRoboVX& r) {
  const EstadoGerenciadorVX& e = p.e;
  const std::string nivel = MaiusculasVX(e.StatsNivel);
  // Level "M" counts under options 1 and 2, level "L" under option 1 only.
  const bool opcao = (e.optStats == 1 && nivel == "L") || ((e.optStats == 1 || e.optStats == 2) && nivel == "M");
  // The dates are compared as text, and an empty one sorts before today, so it holds nothing. A
  // held robot has no step in PassoStatus; once the rule no longer applies it goes to "OFF", and
  // the same visit can make it ready again.
  if (opcao && e.StatsData >= DiaAMD(p.agora) && r.DataEntrada != e.DataHoje)
    r.lStatus = "PulaStat";
  else if (r.lStatus == "PulaStat")
    r.lStatus = "OFF";
}

// The entry adjustment held to AjusteMax (and the code name with it), the
// exit adjustment to twice that.
void LimitesAjuste(PassoVX& p, LinhaRoboVX& r, int i) {
  const auto maximo = NumVX(p.e.AjusteMax);
  if (!maximo) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": AjusteMax não é um número (" + p.e.AjusteMax + ")");
    return;
  }
  const auto ajuste = NumVX(r.rAjusteE);
  // An entry adjustment that does not read is replaced by the maximum too, not only one above it.
  if (!ajuste || *maximo < *ajuste) {
    r.rAjusteE = TextoVX(*maximo);
    // The tail after the adjustment begins at the stop-gain mark: "G", or
    // "F" for an adjusted stop gain; both come after the first "A".
    const size_t a = r.lNome.find('A');
    if (a != std::string::npos) {
      // The earlier of the two marks starts the tail. With a maximum of 200, "VX1N16A300G500"
      // becomes "VX1N16A200G500"; without a mark, nothing follows the new adjustment.
      size_t cauda = r.lNome.find('G', a + 1);
      const size_t f = r.lNome.find('F', a + 1);
      if (f != std::string::npos && (cauda == std::string::npos || f < cauda)) cauda = f;
      const std::string resto = cauda == std::string::npos ? "" : r.lNome.substr(cauda);
      r.lNome = MaiusculasVX(r.lNome.substr(0, a + 1) + TextoVX(*maximo) + resto);
    }
  }
  // With a maximum of 200, an exit adjustment of 500 becomes 400. One that does not read is left
  // as it is, unlike the entry's.
  if (const auto saida = NumVX(r.rAjusteS); saida && 2 * *maximo < *saida) r.rAjusteS = TextoVX(2 * *maximo);
}

// Counters of the contract, the variant and the stop group; IdxSinal.
void Contadores(PassoVX& p, LinhaRoboVX& r) {
  const auto qtde = NumVX(r.rQtde);
  // Contracts still sold: 5 executed less 2 bought back today leave 3. An unreadable execution
  // counts as 0.
  const double vendidos = NumVX(r.venda.exec).value_or(0) - CompradoHojeVX(r, p.e.DataHoje).qtde;
  SomasVX* k = r.rPapel.starts_with("W") ? &p.win : r.rPapel.starts_with("I") ? &p.ind : nullptr;
  if (k) {
    if (qtde) k->qtde += *qtde;
    k->vendidos += vendidos;
    k->robos += 1;
  }
  static constexpr std::string_view kCodigos[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};
  const std::string_view var = std::string_view(r.lNome).substr(0, 3);
  // Reset for each row because the pass object is shared; 0 means that the name begins with no
  // known variant. "VX2" gives 2, matching the variants' numbering from 1.
  p.IdxSinal = 0;
  for (int j = 0; j < kVariantesVX; ++j)
    if (var == kCodigos[j]) p.IdxSinal = j + 1;
  if (p.IdxSinal > 0) {
    SomasVX& v = p.variantes[p.IdxSinal];
    if (qtde) v.qtde += *qtde;
    v.vendidos += vendidos;
    v.robos += 1;
  }
  // One letter names the stop group: "A" counts at index 0, "C" at index 2. An empty or longer
  // text counts nowhere.
  if (r.l2N.size() == 1 && r.l2N[0] >= 'A' && r.l2N[0] < 'A' + kGruposVX) p.robosGrupo[r.l2N[0] - 'A'] += 1;
}

// The step of a robot whose sell order is partly executed: the remainder's
// fill makes it "Ativo".
void PassoParcialVenda(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  DetalheOrdemVX& v = r.venda;
  v.status = p.c.config.Le("GetExecStatus", v.num, "Status");
  // Price and quantity are filed under the order number and its status, so the status has to be
  // read first.
  const std::string preco = p.c.config.Le("GetExec", v.num, v.status);
  v.preco = EhNumeroVX(preco) ? PrecoDoRoteadorVX(preco) : "0";
  v.exec = p.c.config.Le("GetExecQt", v.num, v.status);
  if (LimitaExecutadoVX(v, r.rQtde))
    FalhaVX(p, "Robô " + std::to_string(i) + ": o roteador informou mais contratos executados que os " + r.rQtde +
                   " ordenados; considerados " + r.rQtde);
  if (v.status == "4") {
    r.lStatus = "Ativo";
    // Only the first fill time is kept, as hour and minute: "10:42:07" gives "1042".
    if (r.HoraExecEntrada.empty()) r.HoraExecEntrada = TrocaVX(EsquerdaVX(p.e.win.hora, 5), ":", "");
  }
  PassoDinheiroVX(p, i);
}

// The closed position: the closed amount, at the average price of the
// day's buys.
void PassoFora(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  r.lCyborg = "...";
  const auto pv = NumVX(r.venda.preco), ev = NumVX(r.venda.exec);
  const double pc = CompradoHojeVX(r, p.e.DataHoje).preco;
  // The closed amount is shown only with an execution that reads and both prices known and not
  // zero; the variant's sum is called in any case.
  if (pv && ev && *pv != 0 && pc != 0)
    MostraDinheiroVX(p, i, DinheiroFechadoVX(*ev, *pv, pc, ValorPontoVX(r.rPapel)));
  SomaVarianteVX(p, i);
}

// One step for each status. A status without a branch, such as "PulaStat", leaves the row alone.
void PassoStatus(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  const std::string st = r.lStatus;
  if (st == "Pronto") return ChecaNovaEntradaVX(p, i);
  if (st == "Envio.V") return GravaOrdemEntradaVX(p, i);
  if (st == "Wait.V") return AcompanhaEntradaVX(p, i, true);
  if (st == "Erro.V") {
    r.lCyborg = "...";
    return;
  }
  if (st == "Book.V") {
    AcompanhaEntradaVX(p, i, false);
    // The follow-up may have moved the order on; the new status then waits for the next pass
    // instead of being acted on in this one.
    if (r.lStatus != "Book.V") return;
  }
  const std::string agora = r.lStatus;
  if (agora == "Book.V") return DecisaoSaidaVX(p, i);
  if (agora == "Parc.V") {
    PassoParcialVenda(p, i);
    return DecisaoSaidaVX(p, i);
  }
  if (agora == "Ativo" || agora == "Gain.C") {
    PosicaoAtivaVX(p, i);
    // If the call has just closed the position, its final amount is shown in this same pass.
    if (r.lStatus == "Fora") PassoFora(p, i);
    return;
  }
  if (agora == "Envio.C") return EnviaSaidaVX(p, i);
  if (agora == "Wait.C") return AcompanhaSaidaVX(p, i, true);
  if (agora == "Book.C" || agora == "Parc.C") {
    AcompanhaSaidaVX(p, i, false);
    if (r.lStatus == "Fora") PassoFora(p, i);
    return;
  }
  if (agora == "Erro.C") {
    r.lCyborg = "...";
    r.lFinanc = "R$ -";
    return;
  }
  // A sell filled beyond the day's buys gets its further buy; only from a
  // pass after the one that saw the buy done, so that two readings of the
  // router's report agree before more is bought.
  if (agora == "Fora") {
    if (CompletaSaidaVX(p, i)) return;
    return PassoFora(p, i);
  }
}

void VisitaRobo(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  // These marks belong to a single visit and are cleared before any step; two of them sit in the
  // shared pass object and would otherwise carry over from the row before.
  r.dinheiroSomadoNoPasso = false;
  p.contratoSomado = p.varianteSomada = false;
  // Keeps the contract's first three letters, so a full symbol such as "WINM9" becomes "WIN".
  r.rPapel = EsquerdaVX(r.rPapel, 3);
  if (!r.emUso) return;
  // Runs before the "OFF" test below, so a robot released by the rule can become "Pronto" in this
  // visit.
  RegraStats(p, r);
  CoresNomeVX(r);
  ++p.NumRobos;
  // The caption itself tells whether the zeroed heading is in force; that heading is kept and only
  // the count is renewed.
  e.lblControlRobos = std::string(e.lblControlRobos.find(kZeradoVX) == std::string::npos ? kControlesVX : kZeradoVX) +
                      " (" + std::to_string(p.NumRobos) + ")";
  LimitesAjuste(p, r, i);
  if (AtualizaDetalhesVX(r, i, e.DataHoje, p.c.config))
    FalhaVX(p, "Robô " + std::to_string(i) + ": o roteador informou mais contratos executados que os " + r.rQtde +
                   " ordenados; considerados " + r.rQtde);
  Contadores(p, r);
  PreEtapaComandosVX(p, i);
  if (r.lStatus == "OFF") {
    r.lCyborg = "...";
    r.lFinanc = "R$ -";
    // A robot of any other contract stays "OFF"; one of these two checks for an entry at once.
    if (r.rPapel.starts_with("W") || r.rPapel.starts_with("I")) {
      r.lStatus = "Pronto";
      ChecaNovaEntradaVX(p, i);
    }
  } else {
    PassoStatus(p, i);
  }
  SomaDinheiroMostradoVX(p, i);
  SomaFinanceiroVX(p, i);
  CaudaComandosVX(p, i);
}

// The router's answers the rows' order feedback will read, fetched in
// three batches: each answer's name depends on the one before (the order
// number, then its status, then the price and quantity under that status).
void AntecipaRespostas(PassoVX& p, LeiturasDoPassoVX& lidos) {
  struct Ordens {
    std::string nome, venda, compra;
    std::string chaveVenda, chaveCompra;  // the orders' keys, made once a pass
  };
  std::array<Ordens, kRobosVX> o;
  std::vector<NomeLidoVX> nomes;
  nomes.reserve(4 * kRobosVX);
  auto execucao = [&](const std::string& num) {
    nomes.push_back({"GetExecStatus", num, "Status"});
    nomes.push_back({"GetExecHr", num, "Hora"});
  };
  // An answer that was not fetched reads as an empty text, the same as an answer that is empty.
  auto lido = [&](std::string_view a, std::string_view s, std::string_view c) {
    const std::string* v = lidos.Lido(a, s, c);
    return v ? *v : std::string();
  };
  auto numeros = [&] {
    for (int i = 0; i < kRobosVX; ++i) {
      const LinhaRoboVX& r = p.e.robos[i];
      if (!r.emUso) continue;
      o[i].nome = MaiusculasVX(r.lNome);
      o[i].chaveVenda = ChaveOrdemVX(i, true, o[i].nome, p.e.DataHoje);
      o[i].chaveCompra = ChaveOrdemVX(i, false, o[i].nome, p.e.DataHoje);
      // A sell number already known gets its status asked in the first batch; an unknown one is
      // asked for here and its status follows in the second.
      if (r.venda.num.empty())
        nomes.push_back({"RoboGrafico", o[i].chaveVenda, "OK"});
      else
        execucao(r.venda.num);
      nomes.push_back({"RoboGrafico", o[i].chaveCompra, "OK"});
      if (r.lStatus == "Wait.V")
        nomes.push_back({"EnvioOrdemRbt", GrupoOrdemVX(i, true, o[i].nome), DiaOrdemVX(i, p.e.DataHoje)});
      // The exit side's answers: the pre-send flag of a resting stop gain,
      // the acknowledgement and exit alert of a buy just handed over.
      if (r.lStatus == "Gain.C")
        nomes.push_back({"RoboGrafico", "TimerBloq", ChaveOrdemVX(i, false, o[i].nome, p.e.DataHoje)});
      if (r.lStatus == "Wait.C") {
        nomes.push_back({"EnvioOrdemRbt", GrupoOrdemVX(i, false, o[i].nome), DiaOrdemVX(i, p.e.DataHoje)});
        nomes.push_back({"GetExecAlerta", r.venda.num, "AlertaSaida"});
      }
    }
  };
  auto status = [&] {
    for (int i = 0; i < kRobosVX; ++i) {
      const LinhaRoboVX& r = p.e.robos[i];
      if (!r.emUso) continue;
      o[i].venda = r.venda.num;
      if (o[i].venda.empty()) {
        o[i].venda = lido("RoboGrafico", o[i].chaveVenda, "OK");
        if (!o[i].venda.empty()) execucao(o[i].venda);
      }
      // The buy's number is taken from the answers each pass, not from the row, so its status
      // belongs to the second batch.
      o[i].compra = lido("RoboGrafico", o[i].chaveCompra, "OK");
      if (!o[i].compra.empty()) execucao(o[i].compra);
    }
  };
  auto precos = [&] {
    for (int i = 0; i < kRobosVX; ++i) {
      if (!p.e.robos[i].emUso) continue;
      for (const std::string* num : {&o[i].venda, &o[i].compra}) {
        if (num->empty()) continue;
        // Both names below contain the status, so they can only be built once the second batch has
        // been read.
        const std::string st = lido("GetExecStatus", *num, "Status");
        nomes.push_back({"GetExec", *num, st});
        nomes.push_back({"GetExecQt", *num, st});
      }
    }
  };
  // One read transaction for the three: the numbers, statuses and prices a
  // pass reads are all of one moment of the router's answers.
  int etapa = 0;
  // Each call builds its batch from what the earlier ones read; the fourth returns false and ends
  // the fetch.
  lidos.AntecipaEmEtapas([&](std::vector<NomeLidoVX>& lote) {
    nomes.clear();
    switch (etapa++) {
      case 0: numeros(); break;
      case 1: status(); break;
      case 2: precos(); break;
      default: return false;
    }
    lote.swap(nomes);
    return true;
  });
}

// Any minus sign turns the text red, so an amount of "R$ -" would be red as well.
void CorDoTexto(const std::string& texto, CorVX& cor) { cor = texto.find('-') != std::string::npos ? kVermelhoVX : kBrancoVX; }

// The end of the pass: switched off without robots; the totals in their
// display form; the panels shown again; the router told once that records
// wait.
void Epilogo(PassoVX& p) {
  EstadoGerenciadorVX& e = p.e;
  // Reads the counts back from the texts FechaSomasVX wrote. Only robots of the two contracts
  // enter them, so rows of other papers alone count as no robots.
  const double robos = NumVX(e.win.Robos).value_or(0) + NumVX(e.ind.Robos).value_or(0);
  if (!(robos > 0)) {
    // Set just before the click that the program makes on its own; Desliga clears it again.
    e.tagCmdON = "1";
    ClicaLigarVX(e, p.c, p.s);
    p.s.avisos.push_back({"Não há Robôs para controlar. Varelux DESLIGADO.", "Sem Robôs"});
    p.s.desligou = true;
    // This way out skips the end of the function, so the notice of written orders is given here as
    // well.
    if (p.OrdemGravada) p.s.avisaTemOrdem = true;
    return;
  }
  for (int g = 0; g < kGruposVX; ++g)
    if (e.grupos[g].configurado) {
      e.grupos[g].l2NroVisivel = e.grupos[g].l2CyborgVisivel = true;
      ChecaStopGrupoVX(p, g);
    }
  // A total that does not read as a number keeps its text and its colour.
  for (ContratoVX* k : {&e.win, &e.ind})
    if (const auto v = NumVX(k->Financ)) {
      k->Financ = DinheiroVX(*v);
      CorDoTexto(k->Financ, k->corFinanc);
    }
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.lvxFinanc = "R$ " + v.lvxFinanc;
    CorDoTexto(v.lvxFinanc, v.corFinanc);
    v.contadoresVisiveis = true;
  }
  e.win.cyborgVisivel = e.ind.cyborgVisivel = true;
  e.win.resumoVisivel = e.ind.resumoVisivel = true;
  e.cabecalhoVisivel = true;
  if (p.OrdemGravada) p.s.avisaTemOrdem = true;
  SomaReplaysVX(p);
  EstagioDinheiroVX(p);
}

}  // namespace

// Turns the pass's numeric sums into the window's texts in one go. lQtde carries the position's
// sign: 3 contracts sold give Vend "3" and lQtde "-3".
void FechaSomasVX(PassoVX& p) {
  EstadoGerenciadorVX& e = p.e;
  for (auto [k, somas] : {std::pair{&e.win, &p.win}, std::pair{&e.ind, &p.ind}}) {
    k->Qtde = TextoVX(somas->qtde);
    k->Vend = TextoVX(somas->vendidos);
    k->Robos = TextoVX(somas->robos);
    k->Financ = TextoVX(somas->financ);
    k->lQtde = TextoVX(-somas->vendidos);
  }
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.lvxQt = TextoVX(p.variantes[k].qtde);
    v.lvxVend = TextoVX(p.variantes[k].vendidos);
    v.lvxRobos = TextoVX(p.variantes[k].robos);
    v.lvxFinanc = TextoVX(p.variantes[k].financ);
  }
  for (int g = 0; g < kGruposVX; ++g) e.grupos[g].l2Nro = TextoVX(p.robosGrupo[g]);
}

// Reports each distinct text once a day, since the same fault would come back on every pass. The
// first failure of a new day empties the memory of the day before.
void FalhaVX(PassoVX& p, std::string texto) {
  const std::string dia = DiaAMD(p.agora);
  if (p.e.diaErrosVistos != dia) {
    p.e.diaErrosVistos = dia;
    p.e.errosVistos.clear();
  }
  // The insertion copies the text, so it can still be moved into the message afterwards.
  if (p.e.errosVistos.insert(texto).second) p.s.erros.push_back("Varelux: " + std::move(texto));
}

std::string ChaveRoboVX(const SessaoVX& sessao, ConfigRobosVX& config) {
  std::string palavra = config.Le("Quorvex", "Roteador", "PalavraProva");
  // A word that is not exactly five characters long, a missing one included, gives way to the
  // built-in one, so the key can be made without the setting.
  if (palavra.size() != 5) palavra = "QVXRZ";
  return CalculaMD5(sessao.Log_Codigo + palavra + sessao.TokenSessao);
}

void ProcessaRobosVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas) {
  // Done even while switched off, so the heading still follows a remote zeroing.
  Cabecalho(e);
  if (e.lblON != kVXLigado) return;
  // Wraps the settings for this pass and takes their place in the pass's own context, so the rows'
  // reads go through the answers fetched ahead.
  LeiturasDoPassoVX lidos(c.config);
  ContextoRobosVX doPasso{c.relogio, lidos, c.fluxo, c.grafico1, c.sessao, c.roteador, c.dialogos, c.pastaPrograma};
  PassoVX p{e, doPasso, saidas, c.relogio.Agora()};
  Preludio(p);
  AntecipaRespostas(p, lidos);
  for (int i = 0; i < kRobosVX; ++i) VisitaRobo(p, i);
  FechaSomasVX(p);
  Epilogo(p);
}

// An index outside the table is ignored. The row starts as "OFF", from where the next pass can
// make it "Pronto".
void NovoRoboVX(EstadoGerenciadorVX& e, int i) {
  if (i < 0 || i >= kRobosVX) return;
  e.robos[i].emUso = true;
  e.robos[i].lStatus = "OFF";
}

// An "F" anywhere in the name wins over the fourth letter. A name that fits no case keeps the
// colours it had.
void CoresNomeVX(LinhaRoboVX& r) {
  if (r.lNome.find('F') != std::string::npos) {
    r.nomeOpaco = true;
    r.nomeFundo = kAmareloVX;
    r.nomeTexto = kPretoVX;
  } else if (r.lNome.size() >= 4 && r.lNome[3] == 'P') {
    r.nomeOpaco = true;
    r.nomeFundo = kMagentaVX;
    r.nomeTexto = kBrancoVX;
  } else if (r.lNome.size() >= 4 && r.lNome[3] == 'N') {
    r.nomeOpaco = true;
    r.nomeFundo = kVerdeVX;
    r.nomeTexto = kBrancoVX;
  }
}

// Builds the name that LimitesAjuste and CoresNomeVX take apart by position and letter, so the
// layout must stay in step with them. "VX1", no custom stops, until 16h42, adjustment 100 and stop
// gain 500 give "VX1N16A100G500".
std::string NomeCodigoRoboVX(std::string_view variante, bool stopsPersonalizados, bool ate16h42,
                             std::string_view ajusteEntrada, std::string_view stopGain,
                             std::string_view stopGainAjustado) {
  std::string nome = TrocaVX(EsquerdaVX(variante, 4), " ", "");
  nome += stopsPersonalizados ? "P" : "N";
  nome += ate16h42 ? "16A" : "12A";
  nome += ajusteEntrada;
  // An adjusted stop gain replaces the plain one, and its mark "F" is what turns the name yellow.
  if (!stopGainAjustado.empty() && stopGainAjustado != "Nenhum") {
    nome += "F";
    nome += stopGainAjustado;
  } else {
    nome += "G";
    nome += stopGain;
  }
  // Applied to the finished name, so a "Nenhum" in the entry adjustment or the stop gain becomes
  // "-", as in "G-".
  return TrocaVX(nome, "Nenhum", "-");
}

}  // namespace qv
