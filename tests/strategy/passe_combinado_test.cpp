// The combined strategy's pass: its worked cases, and over random bars,
// study states, signal lists and settings against a reference written
// here from the pass's rules as they read (texts searched as texts, days
// keyed by yyyymmdd - 19010101, the stop tables level by level).
#include "strategy/execucao/passe_combinado.h"

#include "chart/carga/sinais_janela.h"
#include "platform/numeros.h"
#include "strategy/execucao/registro_sinal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace passe_combinado_teste {
namespace {

// --- Reference -----------------------------------------------------------

double R2(double v) {
  // nearbyint rounds halves to even in the default rounding mode, so 0.125 gives 0.12 and 0.375
  // gives 0.38. The trip through text yields the double closest to the two-decimal number, so
  // levels and bar prices that print alike also compare equal.
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", std::nearbyint(v * 100) / 100);
  return std::atof(b);
}

// Price in hundredths as whole-number text, the form that ends each signal record: 20.35 becomes
// "2035".
std::string Centavos(double p) { return std::to_string(static_cast<long long>(std::nearbyint(p * 100))); }

// What the reference pass produces, compared piece by piece with the real pass's result in the
// random test.
struct Ref {
  std::vector<std::string> ListaSinaisX;
  std::string SinaisEstrategia;
  // Both are keyed by day. Bloqueio holds the bar that closed the day to further signals, 0 for an
  // open day. Operacoes counts exits plus the filtered entries that got a mark.
  std::map<int, int> Bloqueio, Operacoes;
  std::vector<std::string> mlp;
  std::vector<SinalDevido> execucoes;
  std::vector<int> filtradas;  // bars of the grey marks
  // Set when the walk stops at the newest bar because the signal is left for the next one.
  bool espera = false;
};

// Text after the n-th "-" of a record.
std::string DepoisDoTraco(std::string t, int vezes) {
  // With "Compra-<date>-False-2035" and 3, leaves "2035". This counts on a date text without
  // dashes. When no dash is left, npos + 1 wraps to 0 and the text stays as it is.
  for (int k = 0; k < vezes; ++k) t = t.substr(t.find('-') + 1);
  return t;
}

// One bar of a trade: the mark, twelve zero-padded digits of time, the entry bar in brackets, the
// high and the low. The closing "#" goes on the "_S(" record that ends a trade.
std::string Mlp(const std::string& marca, int64_t amdhm, int entrada, double ma, double mi, bool fim) {
  char d[16];
  std::snprintf(d, sizeof d, "%012lld", static_cast<long long>(amdhm));
  return marca + d + ")[" + std::to_string(entrada) + "]Ma" + TextoNumero(ma) + "Mi" + TextoNumero(mi) + (fim ? "#" : "");
}

// Walks the bars once, carrying the side, the locks and the day totals from bar to bar. Each bar
// makes at most one transition, which is then priced, filtered, recorded and, near the newest bar,
// listed for execution. The order of these steps is part of the rules being checked.
Ref Referencia(const SeriePasse& s, const ConfiguracaoPasse& cfg, const std::array<std::vector<uint8_t>, 4>& est,
               const std::array<std::vector<std::string>, 4>& listas) {
  Ref r;
  const SerieBarras& bar = *s.serie;
  const int n = s.n, CV = cfg.CV;
  const auto& MC = cfg.mascaras.MascaraCompra;
  const auto& MV = cfg.mascaras.MascaraVenda;
  const int MCompX = cfg.mascaras.NumEstratCompra, MVendX = cfg.mascaras.NumEstratVenda;
  const RegrasStop& st = cfg.stops;
  std::map<int, double> Resultado, PrecoEntradaDia;
  auto chave = [&](int i) { return bar.Dia(i) - 19010101; };
  // Being out of the market is held as being on the opposite side: with CV 0 the walk starts
  // Vendido, so a purchase is an entry and a sale an exit; any other CV mirrors this. Both flags
  // can also be false after a dropped signal.
  bool Comprado = CV != 0, Vendido = CV == 0, TravaC = false, TravaV = false, PrecoAbertura = false, Estopa = false;
  bool FiltroC = false, FiltroV = false;
  double ValorEntrada = 0;
  int BarraEntrada = 0, EntradaMLP = 0;  // the entry's signal bar, and the bar it filled on
  double MaxE = 0, MinE = 0, PE = 0;
  // Last item of the "_"-terminated signal text, such as "Comp-<date>-2035". The final "_" is cut
  // first, otherwise the search would find it and return an empty item.
  auto ultimo = [&]() -> std::string {
    if (r.SinaisEstrategia.empty()) return {};
    std::string t = r.SinaisEstrategia.substr(0, r.SinaisEstrategia.size() - 1);
    const size_t u = t.rfind('_');
    return u == std::string::npos ? t : t.substr(u + 1);
  };
  // Whether a signal around bar i has to wait for the next bar; false before bar n - 2 or without
  // AlarmeNewBar. The answer depends on the last recorded signal, so the same bar can answer
  // differently before and after its own signal is appended.
  auto checa = [&](int i) {
    if (i < n - 2 || !cfg.AlarmeNewBar) return false;
    if (r.SinaisEstrategia.empty()) return true;
    const std::string u = ultimo();
    const bool entrada = u.substr(0, 4) == (CV == 0 ? "Comp" : "Vend");
    // The item starts with four letters and a dash, so the date begins at position 5 and runs to
    // the last dash.
    const std::string data = u.substr(5, u.rfind('-') - 5);
    if (data == bar.Data(n)) return entrada ? cfg.AlarmeNewBarEntr : false;
    return entrada ? !cfg.AlarmeNewBarEntr : true;
  };
  // Looks in slot k's records for one of this type, by its first four letters, whose date text
  // between the first two dashes is bar i's. The slot must be valid: callers come here when
  // exactly one slot takes part, so primeiro does not return -1.
  auto procura = [&](int k, const std::string& tipo, int i) {
    for (const std::string& e : listas[static_cast<size_t>(k)])
      if (e.substr(0, 4) == tipo && e.substr(e.find('-') + 1, e.find('-', e.find('-') + 1) - e.find('-') - 1) == bar.Data(i))
        return true;
    return false;
  };
  auto primeiro = [](const std::array<int, 4>& m) {
    for (int k = 0; k < 4; ++k)
      if (m[static_cast<size_t>(k)] == 1) return k;
    return -1;
  };
  // Agreement of the q participating slots: true when all of them show state `lado` on bar i, 0
  // for bought and 1 for sold. As q is the number of ones in the mask, one combination fits: with
  // {1, 1, 2, 1} and q 3, {0, 1, 2} is passed over and {0, 1, 3} decides.
  auto grupo = [&](const std::array<int, 4>& m, int q, int lado, int i) {
    std::vector<std::vector<int>> g;
    if (q == 2) g = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    if (q == 3) g = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    if (q == 4) g = {{0, 1, 2, 3}};
    for (const auto& x : g) {
      bool todos = true;
      for (int k : x) todos = todos && m[static_cast<size_t>(k)] == 1;
      if (!todos) continue;
      for (int k : x)
        if (est[static_cast<size_t>(k)][static_cast<size_t>(i)] != lado) return false;
      return true;
    }
    return false;
  };
  // The stop tables; fills at the open when the bar opened beyond a level.
  int TipoStop = 0;
  double precoStop = 0;
  bool travaStop = false;
  // Tests the exits in a fixed order: bar count, daily loss, daily gain, then the trade's own
  // levels. The first daily level reached returns at once, so a bar touching both daily limits
  // counts as a loss. A true result leaves type, price and day lock in the three variables above.
  auto stops = [&](bool vendido, int i) {
    TipoStop = 0;
    travaStop = false;
    if (!st.booStop) return false;
    double E = ValorEntrada;
    // The base is the last record's price, already on the tick and in hundredths, so "2035" reads
    // back as 20.35. ValorEntrada serves while there is no record yet.
    if (!r.ListaSinaisX.empty()) E = std::atof(DepoisDoTraco(r.ListaSinaisX.back(), 3).c_str()) / 100;
    const double A = bar.Abert(i), H = R2(bar.Max(i)), L = R2(bar.Min(i));
    auto fim = [&](int tipo, double preco, bool trava) {
      TipoStop = tipo, precoStop = R2(preco), travaStop = trava;
      return true;
    };
    // Counted from the signal bar, not the fill: signalled on bar 10 with StopBarrasN 3, the trade
    // leaves at the open of bar 13.
    if (st.StopBarras && i - BarraEntrada == st.StopBarrasN) return fim(3, A, false);
    const double Rd = Resultado[chave(i)];
    // Shifts the base by the day's result so that a daily limit becomes a price. Bought at 20 with
    // the day at -0.50, B is 20.50; a price limit of 1 puts the level at 19.50, where another 0.50
    // lost brings the day to -1.
    const double B = vendido ? E + Rd : E - Rd;
    const double sg = vendido ? -1 : 1;
    // Level at a distance from the base, in price or in percent; lado +1 is above and -1 below.
    // Two percent under 20 is 19.60.
    auto nivel = [&](double base, double dist, double lado) {
      return st.booStopPR ? base + lado * dist : base * (1 + lado * dist / 100);
    };
    // Against: reached when the low (bought) is at or under the level.
    auto contra = [&](double lv) { return vendido ? R2(lv) <= H : R2(lv) >= L; };
    auto favor = [&](double lv) { return vendido ? R2(lv) >= L : R2(lv) <= H; };
    // A bar that opens past the level fills at the open, which is worse here: bought with the
    // level at 19.60 and an open of 19.40, the exit is at 19.40. saidaFavor does the same on the
    // gaining side, where the open is better.
    auto saidaContra = [&](double lv) { return vendido ? std::max(lv, A) : std::min(lv, A); };
    auto saidaFavor = [&](double lv) { return vendido ? std::min(lv, A) : std::max(lv, A); };
    // The day's result in the unit of the limits. In percent a zero base gives NAN, and the
    // isfinite tests then leave both daily levels out.
    const double medida = st.booStopPR ? Rd : (B != 0 ? Rd * 100 / B : NAN);
    if (st.booStopDiarioL && std::isfinite(medida) && !(st.booStopL && medida - st.StopDiario1 > st.Stop1)) {
      const double lv = nivel(B, st.StopDiario1, -sg);
      if (contra(lv)) return fim(1, saidaContra(lv), true);
    }
    // The daily gain gives way to the trade's target when the day still lacks more than that
    // target: limit 2, day at 0.50 and target 1 leave 1.50 to go, so the target comes first.
    if (st.booStopDiarioG && std::isfinite(medida) && !(st.booStopG && st.StopDiario0 - medida > st.Stop0)) {
      const double lv = nivel(B, st.StopDiario0, sg);
      if (favor(lv)) return fim(2, saidaFavor(lv), true);
    }
    // The loss is examined after the target and overwrites it: a bar that spans both levels says
    // nothing of which came first, and it is counted as a loss unless it opened beyond the target.
    if (st.opStop == 0) {
      bool f = false;
      const double alvo = nivel(E, st.Stop0, sg);
      if (st.booStopG && favor(alvo)) f = fim(2, saidaFavor(alvo), false);
      // Gapped beyond the target: out at the open, before the loss.
      const bool naAbertura = f && (vendido ? R2(A) < R2(alvo) : R2(A) > R2(alvo));
      if (st.booStopL && !naAbertura && contra(nivel(E, st.Stop1, -sg)))
        f = fim(1, saidaContra(nivel(E, st.Stop1, -sg)), false);
      return f;
    }
    // Trails the previous bar: bought with a previous low of 19.80 and a Stop2 of 0.10, the level
    // is 19.70. Bar 1 has no previous bar, hence i > 1.
    if (st.opStop == 1 && i > 1) {
      const double lv = nivel(vendido ? bar.Max(i - 1) : bar.Min(i - 1), st.Stop2, -sg);
      if (contra(lv)) return fim(3, saidaContra(lv), false);
    }
    return false;
  };

  for (int i = 1; i <= n; ++i) {
    const int d = chave(i);
    // The bar that closes the day finishes its own turn; the later bars of that day are skipped.
    // Side and locks are not reset and carry over to the next day.
    if (r.Bloqueio[d] != 0 && r.Bloqueio[d] < i) continue;
    // With OperDiaN 0 the test holds from the first bar, so no bar of the day is worked.
    if (cfg.filtros.OperDia && r.Operacoes[d] >= cfg.filtros.OperDiaN) continue;
    // Times and limits are twelve digits each, so comparing texts is comparing numbers. The window
    // runs from the first day's 0000 to the last day's 9999. After its end a bar is still worked
    // while a trade is open, so that the trade can leave.
    if (cfg.booData) {
      char t[16], a[16], z[16];
      std::snprintf(t, sizeof t, "%012lld", static_cast<long long>(s.amdhm[static_cast<size_t>(i)]));
      std::snprintf(a, sizeof a, "%08d0000", cfg.DataEst);
      std::snprintf(z, sizeof z, "%08d9999", cfg.DataEstF);
      const std::string T = t, P = a, U = z;
      const bool aberta = (CV == 0 && Comprado) || (CV == 1 && Vendido);
      if (!(T > U && aberta) && (T < P || T > U)) continue;
    }
    bool SinalBarra = false;
    std::string PrecoSinal;
    // After a purchase no other is tried until a participating study leaves state 0. The lock is
    // lifted before this bar's transitions are tried, so a bar can release it and be used at once.
    // The sale lock mirrors this with state 1.
    if (TravaC)
      for (int k = 0; k < 4; ++k)
        if (MC[static_cast<size_t>(k)] == 1 && est[static_cast<size_t>(k)][static_cast<size_t>(i)] != 0) TravaC = false;
    if (TravaV)
      for (int k = 0; k < 4; ++k)
        if (MV[static_cast<size_t>(k)] == 1 && est[static_cast<size_t>(k)][static_cast<size_t>(i)] != 1) TravaV = false;
    auto compra = [&] { Comprado = true, Vendido = false, TravaC = true, SinalBarra = true; };
    auto venda = [&] { Comprado = false, Vendido = true, TravaV = true, SinalBarra = true; };
    // Cleared on each bar because stops is not called on all of them; an old type would otherwise
    // make a later exit look like a stop.
    TipoStop = 0;
    bool feito = false;
    // With CV 0 the sale by a single study is tried here, ahead of the stop, while a sale by
    // agreement waits for the block after it, so the stop wins over agreement. With Unico that
    // later block does not run for CV 0. The newest bar takes no study transition, yet stops do
    // run on it.
    if (i < n && (CV == 0 || (CV == 1 && !cfg.Unico))) {
      if (MVendX == 1 && Comprado && !Estopa && !TravaV) {
        if (procura(primeiro(MV), "Vend", i)) venda(), feito = true;
      } else if (MCompX == 1 && !Comprado && !TravaC) {
        if (procura(primeiro(MC), "Comp", i)) compra(), feito = true;
      } else if (MCompX >= 2 && MCompX <= 4 && !Comprado && !TravaC) {
        if (grupo(MC, MCompX, 0, i)) compra(), feito = true;
      }
    }
    if (!feito && CV == 0 && Comprado && stops(false, i)) Estopa = true, ValorEntrada = precoStop, venda(), feito = true;
    if (!feito && i < n && (CV == 1 || (CV == 0 && !cfg.Unico))) {
      if (MCompX == 1 && Vendido && !Estopa && !TravaC) {
        if (procura(primeiro(MC), "Comp", i)) compra(), feito = true;
      } else if (MVendX == 1 && !Vendido && !TravaV) {
        if (procura(primeiro(MV), "Vend", i)) venda(), feito = true;
      } else if (MVendX >= 2 && MVendX <= 4 && !Vendido && !TravaV) {
        if (grupo(MV, MVendX, 1, i)) venda(), feito = true;
      }
    }
    if (!feito && CV == 1 && Vendido && stops(true, i)) Estopa = true, ValorEntrada = precoStop, compra(), feito = true;
    const bool fech = s.fechamentoDayTrade[static_cast<size_t>(i)] != 0;
    // Closes an open trade at the open of a session-closing bar when no other transition took the
    // bar. The last record must be an entry, so a side held without one is left alone.
    if (!feito && cfg.filtros.booDayTrade && !r.SinaisEstrategia.empty() && !Estopa && fech) {
      const std::string tipo = ultimo().substr(0, ultimo().find('-'));
      bool f = false;
      if (CV == 0 && Comprado && tipo == "Comp") Comprado = false, Vendido = true, f = true;
      if (!f && CV == 1 && Vendido && tipo == "Vend") Comprado = true, Vendido = false, f = true;
      if (f) SinalBarra = true, PrecoAbertura = true, PrecoSinal = std::to_string(bar.Abert(i)), ValorEntrada = 0;
    }
    // On a session-closing bar an exit from any source is priced at the open, and an entry is
    // cancelled along with its lock, leaving neither side held.
    if (cfg.filtros.booDayTrade && SinalBarra && fech) {
      PrecoAbertura = true;
      PrecoSinal = std::to_string(bar.Abert(i));
      if (CV == 0 && Comprado) TravaC = Comprado = Vendido = SinalBarra = false, ValorEntrada = 0;
      if (CV == 1 && Vendido) TravaV = Vendido = Comprado = SinalBarra = false, ValorEntrada = 0;
    }
    // The price is the bar's close, unless the session close has set the open, which PrecoAbertura
    // protects for one signal. ValorEntrada is filled on entries and stays 0 otherwise.
    if (SinalBarra) {
      if (PrecoSinal.empty()) PrecoSinal = std::to_string(bar.Fech(i));
      if (PrecoAbertura)
        PrecoAbertura = false;
      else
        PrecoSinal = std::to_string(bar.Fech(i));
      if ((CV == 0 && Comprado) || (CV == 1 && Vendido)) ValorEntrada = std::atof(PrecoSinal.c_str());
    }
    int tipoBarra = 0;
    // The stop's own price replaces the close set above, and a daily level closes the day from the
    // next bar on. Zeroing ValorEntrada lets Estopa be cleared further down on this same bar.
    if (Estopa) {
      if (TipoStop != 0) {
        PrecoSinal = std::to_string(precoStop);
        tipoBarra = TipoStop;
        if (travaStop) r.Bloqueio[d] = i;
      }
      ValorEntrada = 0;
    }
    // Must come before anything is recorded: the newest bar's signal is left for the next bar. A
    // stop or the session close does not wait.
    if (checa(i) && i == n && tipoBarra == 0 &&
        !(s.fechamentoDayTrade[static_cast<size_t>(n)] && cfg.filtros.booDayTrade)) {
      r.espera = true;
      break;
    }
    if (!PrecoSinal.empty()) {
      double p = std::atof(PrecoSinal.c_str());
      // The title must carry "(BMF)" and the symbol the prefix. Index prices go to multiples of 5,
      // dollar prices to multiples of 0.5: 237.5 / 5 is 47.5, rounded to 48, giving 240.
      const bool bmf = cfg.titulo.find("(BMF)") != std::string::npos;
      const std::string tres = cfg.simbolo.substr(0, 3);
      if (bmf && (tres == "IND" || tres == "WIN"))
        p = std::round(p / 5) * 5;
      else if (bmf && (tres == "DOL" || tres == "WDO"))
        p = std::round(p * 10 / 5) * 0.5;
      PrecoSinal = std::to_string(R2(p));
    }
    const std::string lado = ultimo().substr(0, 4);
    // Records must alternate sides. A signal repeating the last recorded side is dropped and both
    // flags fall, so neither side is held afterwards.
    if (SinalBarra && ((lado == "Vend" && Vendido) || (lado == "Comp" && Comprado)))
      SinalBarra = Comprado = Vendido = false;
    std::string Texto;
    const double p = std::atof(PrecoSinal.c_str());
    if (SinalBarra) {
      Texto = std::string(Comprado ? "Compra-" : "Venda-") + bar.Data(i) + "-" + (Estopa ? "True" : "False") + "-" +
              Centavos(p);
    }
    // The hour filter applies to entries alone; an exit goes through at any hour.
    if (SinalBarra && ((CV == 0 && !Vendido) || (CV == 1 && Vendido))) {
      bool filtrada = false;
      for (std::string lista : {cfg.filtros.HorasFiltradas})
        while (!filtrada && lista.find('-') != std::string::npos) {
          // Each hour needs its closing dash: "11-15-" yields "11" and "15", and text after the
          // last dash is ignored. The added ":" ties the match to the hour part of the time.
          const std::string item = lista.substr(0, lista.find('-'));
          lista = lista.substr(lista.find('-') + 1);
          filtrada = bar.Data(i).find(item + ":") != std::string::npos;
        }
      if (filtrada) {
        // A run of filtered entries on one side leaves one mark and counts one operation. The flag
        // falls when a signal of that side is recorded or the other side is marked.
        bool& meu = Vendido ? FiltroV : FiltroC;
        if (!meu) meu = true, (Vendido ? FiltroC : FiltroV) = false, ++r.Operacoes[d], r.filtradas.push_back(i);
        // Leaves without a record, but the side and lock set by the transition stay, so the next
        // bars go on as if the entry had been taken.
        continue;
      }
    }
    if (ValorEntrada == 0) Estopa = false;
    if (!SinalBarra) continue;
    (Comprado ? FiltroC : FiltroV) = false;
    r.ListaSinaisX.push_back(Texto);
    // Short form of the record, with four letters and no stop flag. ultimo and checa read this
    // text, so it must be appended before the second checa below.
    r.SinaisEstrategia += Texto.substr(0, 4) + "-" + bar.Data(i) + "-" + Centavos(p) + "_";
    if ((CV == 0 && Texto[0] == 'C') || (CV != 0 && Texto[0] == 'V')) {
      BarraEntrada = i;
      PE = p;
      // Fired on the next bar the entry fills when bar i + 1 opens, and the
      // position lives through that whole bar.
      if (cfg.AlarmeNewBar) EntradaMLP = i + 1, MaxE = i < n ? bar.Max(i + 1) : 0, MinE = i < n ? bar.Min(i + 1) : 0;
      else if (CV == 0) EntradaMLP = i, MaxE = p, MinE = bar.Min(i);
      else EntradaMLP = i, MaxE = bar.Max(i), MinE = p;
      PrecoEntradaDia[d] = p;
    } else {
      ++r.Operacoes[d];
      // An exit fired on the next bar fills at bar i + 1's open, one price;
      // a stop, the day-trade close and the entry-only mode leave on bar i at
      // the signal price; with no bar after i the trade stays open through i.
      const bool proxima = cfg.AlarmeNewBar && !(TipoStop > 0 || cfg.AlarmeNewBarEntr ||
                                                 (cfg.filtros.booDayTrade && fech));
      // saida never passes n, which keeps the reads of times and bars in range.
      const int saida = proxima && i < n ? i + 1 : i;
      const bool umPreco = !proxima || i < n;
      const double pSaida = proxima && i < n ? bar.Abert(i + 1) : p;
      // One record per bar from fill to exit: filled on 120 and out on 123 gives "_E(", "_M(",
      // "_M(", "_S(". An EntradaMLP of 0 means no entry was recorded, and then nothing is written.
      for (int k = EntradaMLP; EntradaMLP >= 1 && k <= saida; ++k) {
        const int64_t t = s.amdhm[static_cast<size_t>(k)];
        if (k == EntradaMLP && k == saida && proxima && umPreco)
          r.mlp.push_back(Mlp("_E(", t, EntradaMLP, pSaida, pSaida, false));
        else if (k == EntradaMLP)
          r.mlp.push_back(Mlp("_E(", t, EntradaMLP, MaxE, MinE, false));
        else if (k == saida)
          r.mlp.push_back(Mlp("_S(", t, EntradaMLP, umPreco ? pSaida : bar.Max(k), umPreco ? pSaida : bar.Min(k), true));
        else
          r.mlp.push_back(Mlp("_M(", t, EntradaMLP, bar.Max(k), bar.Min(k), false));
      }
      Resultado[d] += CV == 0 ? p - PE : PE - p;
      // The result just added is measured in the unit of the daily limits, in percent over this
      // exit's price. Reaching a limit closes the day: with a limit of 1, a day at -0.30 that
      // loses 0.80 more stands at -1.10 and is blocked after bar i.
      const double m = st.booStopPR ? Resultado[d] : Resultado[d] * 100 / p;
      if (st.booStopDiarioL && st.booStopL && m <= -st.StopDiario1) r.Bloqueio[d] = i;
      if (st.booStopDiarioG && st.booStopG && m >= st.StopDiario0) r.Bloqueio[d] = i;
    }
    // Asked again now that this bar's signal is the last item, so the answer concerns the signal
    // itself.
    const bool R = checa(i);
    const bool sessao = cfg.filtros.booDayTrade && fech;
    // A signal is due on the newest bar, or on the one before it if both share a day. One that
    // must wait is left out, unless a stop or the session close made it; that one is listed and
    // flagged as held.
    if ((i == n || (i == n - 1 && bar.Dia(n - 1) == bar.Dia(n))) && (!R || !cfg.AlarmeNewBar || tipoBarra > 0 || sessao))
      r.execucoes.push_back({Texto[0] == 'C', i, R && (tipoBarra > 0 || sessao), R2(p)});
  }
  return r;
}

// --- Fixtures ------------------------------------------------------------

// Half-hour bars from 10:00 to 17:00 over weekdays from Monday 02/03/2015.
SerieBarras Intraday(int n, std::mt19937& g, double inicio = 20) {
  SerieBarras s;
  std::uniform_real_distribution<double> passo(-0.4, 0.4), pavio(0, 0.3);
  double c = inicio;
  int dia = 2, k = 0;
  for (int i = 0; i < n; ++i, ++k) {
    if (k == 15) k = 0, ++dia;
    // Day 2 is a Monday, so a remainder of 5 is a Saturday and skips to Monday: day 7 becomes 9.
    // At 15 bars a day, March has room for 330 bars.
    if ((dia - 2) % 7 == 5) dia += 2;
    const int minutos = 600 + 30 * k;
    Barra b;
    b.data = {20150300 + dia, (minutos / 60) * 10000 + (minutos % 60) * 100, FormaData::HoraMinuto};
    b.abert = R2(c + passo(g) / 2);
    c = R2(std::max(1.0, c + passo(g)));
    // High and low enclose open and close, so each bar is consistent however the steps fall.
    b.max = R2(std::max(b.abert, c) + pavio(g));
    b.min = R2(std::min(b.abert, c) - pavio(g));
    b.fech = c;
    EXPECT_TRUE(s.Acrescenta(b));
  }
  return s;
}

struct Estudos {
  std::array<std::vector<uint8_t>, 4> estados;
  std::array<std::vector<std::string>, 4> registros;
};

Estudos EstudosAleatorios(const SerieBarras& s, std::mt19937& g) {
  Estudos e;
  std::uniform_int_distribution<int> estado(0, 2), muda(0, 5), registra(0, 4);
  for (size_t k = 0; k < 4; ++k) {
    // Bars count from 1; slot 0 is unused and one extra place follows bar n.
    e.estados[k].assign(static_cast<size_t>(s.n()) + 2, 0);
    int atual = estado(g);
    for (int i = 1; i <= s.n(); ++i) {
      // The state is redrawn about once in six bars, which gives runs long enough for studies to
      // agree and for locks to hold and lift.
      if (muda(g) == 0) atual = estado(g);
      e.estados[k][static_cast<size_t>(i)] = static_cast<uint8_t>(atual);
      if (registra(g) == 0)
        e.registros[k].push_back(TextoRegistroSinal(atual == 1, s.Data(i), false, s.Fech(i)));
    }
  }
  return e;
}

ConfiguracaoPasse ConfiguracaoAleatoria(std::mt19937& g, const SerieBarras& s) {
  ConfiguracaoPasse c;
  // True once in `em` draws on average.
  auto sim = [&](int em) { return std::uniform_int_distribution<int>(0, em - 1)(g) == 0; };
  auto real = [&](double a, double b) { return R2(std::uniform_real_distribution<double>(a, b)(g)); };
  c.Strat = true;
  c.CV = sim(2) ? 0 : 1;
  c.Unico = sim(4);
  static const std::vector<std::pair<std::array<int, 4>, std::array<int, 4>>> kMascaras = {
      {{1, 1, 2, 2}, {1, 1, 2, 2}}, {{1, 0, 2, 2}, {0, 1, 2, 2}}, {{1, 1, 1, 2}, {1, 0, 0, 2}},
      {{1, 1, 2, 1}, {0, 1, 2, 1}}, {{1, 1, 1, 1}, {1, 1, 1, 1}}, {{0, 1, 1, 2}, {1, 0, 0, 2}}};
  const auto& m = kMascaras[std::uniform_int_distribution<size_t>(0, kMascaras.size() - 1)(g)];
  c.mascaras.MascaraCompra = m.first;
  c.mascaras.MascaraVenda = m.second;
  for (size_t k = 0; k < 4; ++k) {
    // The counts must match the masks: the pass chooses between record search and agreement by
    // them.
    c.mascaras.NumEstratCompra += m.first[k] == 1;
    c.mascaras.NumEstratVenda += m.second[k] == 1;
  }
  RegrasStop& r = c.stops;
  r.booStop = !sim(4);
  r.booStopPR = sim(2);
  r.booStopG = sim(2);
  r.booStopL = sim(2);
  // Ranges follow the unit: price distances up to 1.5, or percentages up to 6, around bars that
  // start near 20.
  r.Stop0 = r.booStopPR ? real(0.2, 1.5) : real(1, 6);
  r.Stop1 = r.booStopPR ? real(0.2, 1.5) : real(1, 6);
  r.opStop = sim(3) ? 1 : 0;
  r.Stop2 = r.booStopPR ? real(0, 0.5) : real(0, 2);
  r.StopBarras = sim(4);
  r.StopBarrasN = std::uniform_int_distribution<int>(1, 6)(g);
  r.booStopDiarioL = sim(3);
  r.booStopDiarioG = sim(3);
  r.StopDiario1 = r.booStopPR ? real(0.3, 2) : real(1, 8);
  r.StopDiario0 = r.booStopPR ? real(0.3, 2) : real(1, 8);
  c.filtros.OperDia = sim(4);
  c.filtros.OperDiaN = std::uniform_int_distribution<int>(0, 3)(g);
  c.filtros.booDayTrade = sim(3);
  c.booData = sim(4);
  // On short series the last day can fall before the first, which also exercises an empty window.
  c.DataEst = s.Dia(std::min(s.n(), 20));
  c.DataEstF = s.Dia(std::max(1, s.n() - 30));
  if (sim(3)) c.filtros.HorasFiltradas = sim(2) ? "11-" : "11-15-";
  // Three modes: 0 signals at once, 1 waits for the next bar on both sides, 2 has AlarmeNewBarEntr
  // set as well.
  const int modo = std::uniform_int_distribution<int>(0, 2)(g);
  c.AlarmeNewBar = modo > 0;
  c.AlarmeNewBarEntr = modo == 2;
  if (sim(4)) c.simbolo = "WINJ15", c.titulo = "WINJ15 (5) - WINJ15 15/04/15 (BMF)";
  return c;
}

// One case with all its inputs. Roda fills s from the series and session, so s can be read after
// it has run, not before.
struct Caso {
  SerieBarras serie;
  SeriePasse s;
  ConfiguracaoPasse cfg;
  Estudos e;
  ResultadoPasseCombinado Roda() {
    s = PreparaSeriePasse(serie, sessao);
    // The trade-filter records asked for, as a list search asks.
    return ProcessaStratX(s, cfg, {&e.estados, &e.registros}, true);
  }
  SessaoPregao sessao;
};

// Signals as short text, so a failed comparison shows them: a purchase on bar 9 at 20.35 is
// "C9@2035", with an "r" before the "@" when held.
std::vector<std::string> Textos(const std::vector<SinalDevido>& v) {
  std::vector<std::string> r;
  for (const SinalDevido& s : v)
    r.push_back((s.compra ? "C" : "V") + std::to_string(s.barra) + (s.retido ? "r" : "") + "@" + Centavos(s.preco));
  return r;
}

TEST(PasseCombinado, BarrasAleatoriasComoAReferencia) {
  // A fixed seed repeats the same cases on each run with a given standard library, so the round
  // number in the trace is enough to find a failure again.
  std::mt19937 g(4321);
  int transicoes = 0;
  for (int rodada = 0; rodada < 300; ++rodada) {
    Caso c;
    c.serie = Intraday(std::uniform_int_distribution<int>(2, 160)(g), g);
    c.sessao.intervalo = 30;
    c.sessao.simbolo = "WINJ15";
    c.sessao.titulo = "WINJ15 (BMF)";
    c.cfg = ConfiguracaoAleatoria(g, c.serie);
    c.e = EstudosAleatorios(c.serie, g);
    const ResultadoPasseCombinado r = c.Roda();
    const Ref ref = Referencia(c.s, c.cfg, c.e.estados, c.e.registros);
    SCOPED_TRACE("rodada " + std::to_string(rodada));
    // Stops at the first differing list, since nearly all the later checks derive from it.
    ASSERT_EQ(r.ListaSinaisX, ref.ListaSinaisX);
    EXPECT_EQ(r.SinaisEstrategia, ref.SinaisEstrategia);
    EXPECT_EQ(r.RegistrosMLP, ref.mlp);
    EXPECT_EQ(Textos(r.execucoes), Textos(ref.execucoes));
    EXPECT_EQ(r.esperaBarraNova, ref.espera);
    std::vector<int> cinzas;
    for (const MarcadorSinal& m : r.marcadores)
      if (!m.execucao) cinzas.push_back(m.barra);
    EXPECT_EQ(cinzas, ref.filtradas);
    for (int i = 1; i <= c.s.n; ++i) {
      // The pass numbers the days by index and the reference by date, so each bar is used to pair
      // the two. A day the walk never touched is absent from the map and counts as 0.
      const int d = c.s.dia[static_cast<size_t>(i)];
      const int chave = c.serie.Dia(i) - 19010101;
      EXPECT_EQ(r.BloqueioDia[static_cast<size_t>(d)], ref.Bloqueio.count(chave) ? ref.Bloqueio.at(chave) : 0) << i;
      EXPECT_EQ(r.OperacoesDia[static_cast<size_t>(d)], ref.Operacoes.count(chave) ? ref.Operacoes.at(chave) : 0) << i;
    }
    transicoes += static_cast<int>(r.ListaSinaisX.size());
  }
  // The random cases do reach the pass's transitions.
  EXPECT_GT(transicoes, 500);
}

// Settings of a worked case: slots 0 and 1 take part as `compra` and
// `venda` say, no stops, immediate signals.
ConfiguracaoPasse Config(std::array<int, 4> compra, std::array<int, 4> venda) {
  ConfiguracaoPasse c;
  c.Strat = true;
  c.mascaras.MascaraCompra = compra;
  c.mascaras.MascaraVenda = venda;
  for (size_t k = 0; k < 4; ++k) {
    c.mascaras.NumEstratCompra += compra[k] == 1;
    c.mascaras.NumEstratVenda += venda[k] == 1;
  }
  return c;
}

Caso Barras(int n, ConfiguracaoPasse cfg) {
  std::mt19937 g(7);
  Caso c;
  c.serie = Intraday(n, g);
  c.cfg = std::move(cfg);
  // State 0 is the bought one. Unless a test writes other states, a sale lock lifts on the next
  // bar worked and a purchase lock does not lift.
  for (auto& e : c.e.estados) e.assign(static_cast<size_t>(n) + 2, 0);
  return c;
}

std::vector<std::string> Lados(const ResultadoPasseCombinado& r) {
  std::vector<std::string> v;
  for (const SinalExecutado& s : r.sinais)
    v.push_back((s.tipo == TipoSinalExecutado::Compra ? "C" : "V") + std::to_string(s.barra));
  return v;
}

TEST(PasseCombinado, CompraPorConcordanciaETravaAteUmEstudoSair) {
  Caso c = Barras(10, Config({1, 1, 2, 2}, {1, 1, 2, 2}));
  // Both studies are at 1 on bars 1 and 2, but the walk starts on the sold side, so nothing is
  // sold. Both reach 0 on bar 3; bar 5, where the second leaves 0, lifts the purchase lock; both
  // are at 1 on bar 6 and at 0 again on bar 9.
  const std::vector<uint8_t> s0 = {0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1}, s1 = {0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1};
  c.e.estados[0].assign(s0.begin(), s0.end());
  c.e.estados[1].assign(s1.begin(), s1.end());
  c.e.estados[0].push_back(0), c.e.estados[1].push_back(0);
  const ResultadoPasseCombinado r = c.Roda();
  // Buy where both agree, sell where both do, and the newest bar never
  // gets a transition from the studies.
  EXPECT_EQ(Lados(r), (std::vector<std::string>{"C3", "V6", "C9"}));
  // Bar 9 is the one before the newest, on the same day: due now.
  EXPECT_EQ(Textos(r.execucoes), (std::vector<std::string>{"C9@" + Centavos(c.serie.Fech(9))}));
  ASSERT_EQ(r.marcadores.size(), 3u);
  EXPECT_EQ(r.marcadores[0].cor, kCorSinalAFavor);
  EXPECT_EQ(r.marcadores[1].cor, kCorSinalContra);
  EXPECT_EQ(r.RbtFlechaN, 9);
}

TEST(PasseCombinado, OperacaoDa120A123NaListaDoSimulador) {
  Caso c = Barras(130, Config({1, 0, 2, 2}, {0, 1, 2, 2}));
  c.e.registros[0].push_back(TextoRegistroSinal(false, c.serie.Data(120), false, c.serie.Fech(120)));
  c.e.registros[1].push_back(TextoRegistroSinal(true, c.serie.Data(123), false, c.serie.Fech(123)));
  const ResultadoPasseCombinado r = c.Roda();
  EXPECT_EQ(Lados(r), (std::vector<std::string>{"C120", "V123"}));
  ASSERT_EQ(r.RegistrosMLP.size(), 4u);
  const std::string fech123 = TextoNumero(c.serie.Fech(123));
  EXPECT_EQ(r.RegistrosMLP[0].substr(0, 3), "_E(");
  // The entry is at the close, so the entry bar's high is that price, while its low is the whole
  // bar's.
  EXPECT_NE(r.RegistrosMLP[0].find("[120]Ma" + TextoNumero(c.serie.Fech(120)) + "Mi" + TextoNumero(c.serie.Min(120))),
            std::string::npos);
  EXPECT_EQ(r.RegistrosMLP[1].substr(0, 3), "_M(");
  EXPECT_EQ(r.RegistrosMLP[2].substr(0, 3), "_M(");
  // The first 15 characters, mark and time, are taken from the record itself, so this checks what
  // follows them: one exit price as both high and low, and the closing "#".
  EXPECT_EQ(r.RegistrosMLP[3], r.RegistrosMLP[3].substr(0, 15) + ")[120]Ma" + fech123 + "Mi" + fech123 + "#");
  // A day other than the newest: nothing to act on.
  EXPECT_TRUE(r.execucoes.empty());
  // A trade counts on its exit's day: bar 120 ends one day and bar 123 belongs to the next.
  EXPECT_EQ(r.OperacoesDia[static_cast<size_t>(c.s.dia[123])], 1);
}

TEST(PasseCombinado, EntradasFiltradasSeguidasUmaMarcaCinza) {
  Caso c = Barras(12, Config({1, 0, 2, 2}, {0, 1, 2, 2}));
  c.cfg.filtros.HorasFiltradas = "11-12-";  // bars 3 to 6 (11:00 to 12:30)
  for (int i : {3, 5}) c.e.registros[0].push_back(TextoRegistroSinal(false, c.serie.Data(i), false, 20));
  c.e.registros[1].push_back(TextoRegistroSinal(true, c.serie.Data(4), false, 20));
  const ResultadoPasseCombinado r = c.Roda();
  std::vector<int> cinzas;
  for (const MarcadorSinal& m : r.marcadores)
    if (!m.execucao) cinzas.push_back(m.barra);
  EXPECT_EQ(cinzas, (std::vector<int>{3}));
  // The exit between them is never filtered.
  EXPECT_EQ(Lados(r), (std::vector<std::string>{"V4"}));
}

TEST(PasseCombinado, BarraAnteriorDeOutroDiaNaoAge) {
  // Bar 16 opens the next day: a transition at bar 15 is history.
  Caso c = Barras(16, Config({1, 0, 2, 2}, {0, 1, 2, 2}));
  c.e.registros[0].push_back(TextoRegistroSinal(false, c.serie.Data(15), false, 20));
  const ResultadoPasseCombinado r = c.Roda();
  EXPECT_EQ(Lados(r), (std::vector<std::string>{"C15"}));
  EXPECT_TRUE(r.execucoes.empty());
}

TEST(PasseCombinado, PrecosNoTickDosFuturos) {
  struct {
    bool indice, dolar;
    double preco, esperado;
  } casos[] = {{true, false, 237.5, 240},   {true, false, 232.4, 230},  {true, false, 112.4, 110},
               {true, false, 112.5, 115},   {false, true, 23.74, 23.5}, {false, true, 23.75, 24},
               {false, true, 5123.30, 5123.5}, {false, true, 5123.20, 5123}, {false, false, 12.345, 12.34}};
  // Halves go up on the tick: 112.5 gives 115 and 23.75 gives 24. With neither flag the price is
  // just rounded to hundredths.
  for (const auto& k : casos) EXPECT_DOUBLE_EQ(PrecoNoTick(k.indice, k.dolar, k.preco), k.esperado) << k.preco;
}

}  // namespace
}  // namespace passe_combinado_teste
}  // namespace qv
