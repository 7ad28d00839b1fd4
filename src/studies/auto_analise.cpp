/*
 * Schedules the pivot scans of the automatic analysis from its options text. The Fibonacci passes
 * come first and stop at the first success, then the triangle scans, then the head-and-shoulders
 * scans, and a closing hook ends the run. The scans find windows of pivots and pass them to the
 * figures object, which decides what to draw. The run and mode of the current pass are kept in the
 * legend data, where they outlive the call.
 */
#include "studies/auto_analise.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "common/conversoes.h"

namespace qv {

OpcoesAnalise LeConfigAnal(std::string_view ConfigAnal) {
  OpcoesAnalise o;
  // Guards short texts. "A1" turns on the Fibonacci part and leaves both figure scans off, since
  // positions 4 and 5 read as "0".
  auto pos = [&](size_t k) { return k < ConfigAnal.size() ? ConfigAnal[k] : '0'; };
  o.prazoFibo = ConfigAnal.empty() ? 'A' : ConfigAnal[0];
  o.manterFibo = pos(1) == '1';
  o.espelho = pos(2) == '1';
  o.leque = pos(3) == '1';
  o.triangulos = pos(4);
  o.oco = pos(5);
  // Only "000" leaves the Fibonacci part off, as the options dialog writes
  // these three positions.
  o.fibonacci = !(pos(1) == '0' && pos(2) == '0' && pos(3) == '0');
  return o;
}

std::vector<int> PrazosFigura(char opcao) {
  if (opcao == 'T') return {0, 1, 2, 3, 4};
  if (opcao >= '1' && opcao <= '5') return {opcao - '1'};
  return {};
}

std::vector<PassoAgenda> AgendaFibonacci(char prazoFibo, int AAnalAnterior) {
  if (prazoFibo == 'A') return {{4, false}, {3, false}, {6, true}, {5, true}, {4, true}, {3, true}};
  const int r = prazoFibo >= '0' && prazoFibo <= '9' ? prazoFibo - '0' : AAnalAnterior;
  return {{r, false}, {r, true}};
}

void BuscaTriangulos(ContextoPintura& c, FigurasAnaliseAuto& f, int prazo) {
  // The stamps are compared as text, and a run of zeros sorts before any real date.
  std::string marcaFigura = "0000000000";
  int barraAnterior = 0;
  VarreFiguras(c.serie, c.visao.Co, c.visao.Cf, prazo, 4, [&](const JanelaPivos& janela, int barra) {
    // A new phase starts over from the first bars: a figure found later in
    // time by the phase before must not hold back an earlier one, or what
    // is drawn at a bar would depend on the bars after it.
    if (barra < barraAnterior) marcaFigura = "0000000000";
    // Updated before the stamp test, so a skipped window still counts when the next change of
    // phase is looked for.
    barraAnterior = barra;
    if (!(marcaFigura < DataHoraParaAMDHM(janela.Membros().front().data))) return;
    const std::vector<PivoAnalise> pivos = janela.Copia();
    f.TracaTriangulo(c, janela.Seq(), pivos, marcaFigura, prazo, janela.Confirmacao());
  });
}

void BuscaOCO(ContextoPintura& c, FigurasAnaliseAuto& f, int prazo) {
  // No stamp is kept here, so overlapping windows all reach TracaOCO.
  VarreFiguras(c.serie, c.visao.Co, c.visao.Cf, prazo, 5, [&](const JanelaPivos& janela, int /*barra*/) {
    const std::vector<PivoAnalise> pivos = janela.Copia();
    f.TracaOCO(c, janela.Seq(), pivos, prazo);
  });
}

ResultadoAnalise AutoAnalise(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto& f) {
  ResultadoAnalise r;
  if (d.ConfigAnal.empty()) {
    // Off for the next paints.
    c.j.menus.mnuEstudos[0] = false;
    return r;
  }
  r.ligada = true;
  const OpcoesAnalise o = LeConfigAnal(d.ConfigAnal);
  d.Facil = false;
  if (o.fibonacci) {
    f.LimpaCamadaAnalise(c, o);
    // The schedule is built from AAnal before the loop starts, so the writes below do not alter
    // it.
    for (const PassoAgenda& passo : AgendaFibonacci(o.prazoFibo, d.AAnal)) {
      d.AAnal = passo.AAnal;
      d.Facil = passo.Facil;
      r.passos.push_back(passo);
      const bool fez = PassoFibonacci(c.serie, c.visao.Co, c.visao.Cf, passo.AAnal, passo.Facil ? 3 : 4,
                                      [&](const JanelaPivos& janela, int /*barra*/) {
                                        return f.FiboAutomatico(c, o, janela.Seq(), janela.Membros().front(),
                                                                janela.Membros().back());
                                      });
      if (fez) {
        r.fibonacci = true;
        break;
      }
    }
    // Called even when no pass succeeded; the flag tells the two outcomes apart.
    f.FimFibonacci(c, o, r.fibonacci);
  } else if (o.prazoFibo >= '0' && o.prazoFibo <= '9') {
    // With the Fibonacci part off AAnal still follows the option: its digit, or 4 for "A", the run
    // the automatic schedule starts with. Another character leaves the old value.
    d.AAnal = o.prazoFibo - '0';
  } else if (o.prazoFibo == 'A') {
    d.AAnal = 4;
  }
  for (int prazo : PrazosFigura(o.triangulos)) {
    r.prazosTriangulo.push_back(prazo);
    BuscaTriangulos(c, f, prazo);
  }
  for (int prazo : PrazosFigura(o.oco)) {
    r.prazosOCO.push_back(prazo);
    BuscaOCO(c, f, prazo);
  }
  f.FimAnalise(c, o);
  return r;
}

}  // namespace qv
