/*
 * Turns the stored settings of chart window n into one PreferenciasInicio. The section readers
 * take every value through Le, whose answer depends on a thread-local record that
 * LePreferenciasInicio sets up, so the same rules serve both to list the keys and to read them.
 * The readers run in a fixed order, because later ones use the ticker and the pane layout that
 * earlier ones settled. Nothing is written while reading: flags in the result tell
 * GravaPreferenciasInicio what to store or delete, and AplicaMediasInicio later carries the
 * averages to the window's study switches.
 */
#include "chart/janela/preferencias_inicio.h"

#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/menus_pintura.h"

#include "chart/carga/chaves_grafico.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/paleta_cores.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>
#include <utility>
#include <string>
#include <map>

namespace qv {
namespace {


// The start reads some hundred values, each alone a read transaction of
// its own. They are read together instead: a first pass over the same
// rules, on nothing stored, names what the reading takes, and one batch
// reads them; a value the rules take only after a stored one (a study's
// parameters once the study is on) is then read alone.
struct LidosJuntos {
  // True during the naming pass; it is cleared once valores has been filled, since Le consults
  // valores only from then on.
  bool nomeando = true;
  std::vector<NomeConfig> nomes;
  // Keyed by section and key. The application is left out because Le asks for kAplicacao alone.
  std::map<std::pair<std::string, std::string>, std::string> valores;
};
// Points at a local of LePreferenciasInicio while that runs and is null otherwise. Being per
// thread, two threads reading preferences do not mix their lists.
thread_local LidosJuntos* lidos = nullptr;

// Declared ahead because LePreferenciasInicio calls it before its definition in the second unnamed
// namespace.
PreferenciasInicio LePreferenciasDe(int n, bool sessaoOffline, PreferenciasInicio p);

// Answers in one of three ways: straight from the store when no batch is open, with the empty text
// after noting the name in the naming pass, or from the batch. Reads must go through here or Pref
// to be part of the batch.
std::string Le(std::string_view secao, std::string_view chave) {
  if (!lidos) return LeConfig(kAplicacao, secao, chave);
  if (lidos->nomeando) {
    lidos->nomes.push_back({std::string(kAplicacao), std::string(secao), std::string(chave)});
    return {};
  }
  // A key that was named but has no value is found here as empty text and is not read again. A key
  // missing from the map, such as "LiTend1", which is asked for only once "LiTend" reads "ON",
  // goes to the store alone.
  const auto v = lidos->valores.find({std::string(secao), std::string(chave)});
  return v != lidos->valores.end() ? v->second : LeConfig(kAplicacao, secao, chave);
}
std::string Pref(std::string_view chave) { return Le(kSecaoPref, chave); }

// "True"/"False" in any letter case, or a number (non-zero is true).
std::optional<bool> Booleano(std::string_view v) {
  const std::string m = Maiusculas(v);
  if (m == "TRUE") return true;
  if (m == "FALSE") return false;
  if (auto x = LeNumero(v)) return *x != 0;
  return std::nullopt;
}

// A text that does not convert leaves `alvo` untouched, which is how the base state passed in
// survives; AplicaInteiro and AplicaReal work the same way.
void AplicaBooleano(bool& alvo, std::string_view v) {
  if (auto b = Booleano(v)) alvo = *b;
}

// A whole number as the window's integer values take it: rounded, halves
// to even; nothing for a text that is no number or does not fit.
std::optional<int> Inteiro(std::string_view v) {
  auto x = LeNumero(v);
  if (!x) return std::nullopt;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(*x);
  // Written as a negated range test so that a NaN fails it too; casting a double outside the range
  // of int is undefined.
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) return std::nullopt;
  return static_cast<int>(r);
}

void AplicaInteiro(int& alvo, std::string_view v) {
  if (auto x = Inteiro(v)) alvo = *x;
}

void AplicaReal(double& alvo, std::string_view v) {
  if (auto x = LeNumero(v)) alvo = *x;
}

// A list position: applied only when it names an entry of the list.
void AplicaPosicao(int& alvo, std::string_view v, int entradas) {
  // `entradas` is exclusive and rounding comes first: in a list of 4, "3.4" selects entry 3, while
  // "3.5" rounds to 4 and is ignored.
  if (auto x = Inteiro(v); x && *x >= 0 && *x < entradas) alvo = *x;
}

// Colours are stored by palette name, matched exactly. The result counts from 1, as 0 means none
// chosen; an unknown name keeps the current colour, and only an empty text gives `padrao`.
void AplicaCor(int& alvo, std::string_view v, int padrao) {
  if (v.empty()) {
    alvo = padrao;
    return;
  }
  const auto& paleta = PaletaCores();
  for (size_t i = 0; i < paleta.size(); ++i)
    if (paleta[i].Nome == v) {
      alvo = static_cast<int>(i) + 1;
      return;
    }
}

// "EnvMME"/"EnvMMS": percentage, "-", period. Without "-" the width stays
// and the whole text is the period.
void AplicaEnvelope(PreferenciasInicio& p, std::string_view v, int& periodo) {
  // "3-21" sets Envelopes to 3 and the period to 21; "21" sets the period alone.
  const size_t traco = v.find('-');
  if (traco != std::string_view::npos) AplicaInteiro(p.Envelopes, v.substr(0, traco));
  AplicaInteiro(periodo, traco == std::string_view::npos ? v : v.substr(traco + 1));
}

void LeMedias(PreferenciasInicio& p, std::string_view prefixo, std::array<int, 11>& periodos,
              std::array<bool, 11>& itens) {
  for (int i = 1; i <= 10; ++i) {
    const std::string v = Pref(std::string(prefixo) + std::to_string(i));
    if (v.empty()) continue;
    AplicaInteiro(periodos[i], v);
    // The average is switched on even when its text is no number. Its period then stays as it was,
    // and AplicaMediasInicio skips it if below 1.
    itens[i] = true;
  }
}

void LeMenusEJanela(int n, bool offline, PreferenciasInicio& p) {
  const std::string sn = std::to_string(n);
  const std::string sugestao = Pref("AbreSugest2");
  p.mnuAbreSugest = sugestao.empty();
  // Window 1 fills its lists whatever the setting says; for the other windows a stored text turns
  // the filling off.
  p.PreencheSugestoes = sugestao.empty() || n == 1;

  p.mnuRemoverLG = !Le(kSecaoRemoverLG, ChaveRemoverLG(n)).empty();
  p.chkLG = !p.mnuRemoverLG;
  // Background switches: a missing value is "True".
  auto fundo = [](bool& alvo, const std::string& v) {
    if (v.empty())
      alvo = true;
    else
      AplicaBooleano(alvo, v);
  };
  fundo(p.mnuFundoPreto, Pref("CorFundo" + sn + "-1"));
  fundo(p.mnuFundoLO, Pref("CorFundoLO-" + sn));
  if (offline) p.mnuFundoLOHabilitado = false;
  fundo(p.mnuFundoIntra, Pref(kChaveFundoIntra));
  p.mnuLVertIntra = Pref(kChaveFundoIntraVert).empty();
  fundo(p.mnuCorSombra, Pref("CorSombra"));
  fundo(p.mnuFundoVerdeVermelho, Pref("CorFundoIndicador" + sn + "-1"));
  // Switches tested with empty() go by presence: any stored text counts, whatever it says.
  p.mnuCorVolume = !Pref("CorVolume").empty();
  p.mnuUltMaxMin = Pref("UltMaxMin") == "1";
  p.mnuLinhaUlt = !Le("LinhaUlt", "LinhaUlt").empty();
  p.mnuMostrarParam = Pref("MostrarParam").empty();
  p.cmdParam0Visivel = p.mnuMostrarParam;

  // The stored number is the inverse of the tick: missing or 0 ticks the item, another number
  // clears it, and other text keeps the base state.
  const std::string retas = Le(kSecaoPrefEstudos, "TopoFundo-Retas");
  if (retas.empty())
    p.mnuTFRetas = true;
  else if (auto x = LeNumero(retas))
    p.mnuTFRetas = *x == 0;
  p.mnuRompLT = Le("RompLT", "RompLT").empty();
  p.mnuCandle3em1 = Le("Candle3em1", "Candle3em1").empty();
  p.mnuManuFlecha = Le("mnuManuFlecha", "mnuManuFlecha") == "on";
  p.mnuLiberaFlag = Pref("LiberaFlag") == "on";
  if (Le(kSecaoFiboPercs, sn + "-1") == "1") p.mnuTracarFibo11 = true;
  p.mnuMVFibo = Pref(kChaveMVFibo).empty();
  // On unless the text is exactly "False"; unlike in Booleano, letter case matters here.
  p.mnuProlongDir = Pref(std::string(kPrefixoProlongDir) + sn + "-1") != "False";
  p.mnuPergEst = !Pref("mnuPergEst").empty();
  const std::string dmi = Pref(kChaveConfigDMI);
  p.mnuCDMI = dmi == "1" ? 1 : dmi == "2" ? 2 : 0;

  p.mnuLoteBovespa = Pref("LoteBovespa").empty();
  p.mnuAtFech = Pref("AtFech") == "1";
  p.mnuCoresMFN3 = !Pref(kChaveNotNavWeb3).empty();
  p.mnuILenta = Pref(kChaveILenta) == "ok";

  p.mnuJanelasConfig = !Pref(kChaveJanelasConfig).empty();
  p.mnuDireitaEsquerda = !Pref(kChaveDireitaEsquerda).empty();
  p.mnuUsaTemp = Le(kSecaoUsaTempLayout, kChaveTemp).empty();
  p.mnuUltLayout = !Pref(kChaveMnuUltLayout).empty();
  p.mnuVincular0 = !Pref(kChaveMnuVincular0).empty();
}

void LeGrupos1e2(int n, PreferenciasInicio& p) {
  const std::string sn = std::to_string(n);
  p.mnuManuOutros2 = Pref("Agente") == "OK";
  p.mnuCotad = Pref("Cotad").empty();
  p.mnuSemAfter = Pref("SemAfterB").empty();
  p.mnuNetAntiga = !Pref(kChaveNetAntiga5).empty();

  p.IndiceTicker = Pref("IndiceTicker" + sn + "-1");
  const std::string dias = Pref("Dias");
  // Replaces the struct's own initial value in every case: with nothing stored the field becomes
  // "200".
  p.txtDias = dias.empty() ? "200" : dias;
  const std::string vol = Pref(kChaveVol);
  if (vol.empty())
    p.cboVolume = 2;
  else
    AplicaPosicao(p.cboVolume, vol, 4);
  AplicaBooleano(p.mnuCiclo, Pref("Ciclo"));
  const std::string mag = Pref("Mag");
  if (mag.empty())
    p.mnuDesenhar12 = false;
  else
    AplicaBooleano(p.mnuDesenhar12, mag);
  AplicaBooleano(p.mnuDesenhar13, Pref("Infinita"));
  AplicaBooleano(p.mnuDesenhar14, Pref("Infinita2"));
  AplicaBooleano(p.mnuComprVend, Pref("ComprVend"));
  AplicaBooleano(p.mnuDolarUlt, Pref("DolarUlt"));
}

// Needs txtTicker already set, since the series are looked up by symbol.
void LeMinutosOffline(PreferenciasInicio& p) {
  // The keys alone: the section's values are cached quotes, large and not
  // needed to count them or see which intraday charts are kept.
  const auto chaves = ChavesConfig(kAplicacao, kSecaoGraficos);
  if (chaves.empty()) return;
  // From 52 keys on, the section is only marked for deletion and no minutes are listed;
  // GravaPreferenciasInicio does the deleting.
  if (chaves.size() > 51) {
    p.apagaGraficos = true;
    return;
  }
  for (int i = 1; i <= 120; ++i) {
    // For "IBOV", the key "IBOV-Intraday5" adds 5. The outer loop runs over the minutes, so the
    // list comes out ascending whatever order the keys have.
    const std::string chave = p.txtTicker + "-Intraday" + std::to_string(i);
    for (const auto& existente : chaves)
      if (existente == chave) {
        p.minutosIntraday.push_back(i);
        break;
      }
  }
}

// Tries the window's own layout key, then the shared "Graf2", and takes the absence of both as a
// first start. In the naming pass the first reads as empty, so "Graf2" always joins the batch.
void LePainel(int n, PreferenciasInicio& p) {
  std::string graf2 = Pref(ChaveLayoutPaineis(n));
  if (graf2.empty()) {
    graf2 = Pref("Graf2");
    if (!graf2.empty()) p.copiaGraf2 = graf2;
  }
  if (!graf2.empty()) {
    // Positions 0 to 10 are accepted. An unusable text leaves cboGraf2 as it was and still does
    // not count as a first start.
    AplicaPosicao(p.cboGraf2, graf2, 11);
    return;
  }
  p.primeiroInicio = true;
  p.cboGraf2 = 2;
  p.MComp = {1, 2, 2, 2};
  p.MVend = {1, 2, 2, 2};
  p.MCompX = p.MVendX = 1;
  p.SaiCV = p.Strat = true;
  if (n == 1) p.MostraBook = true;
}

void LeEstudos(int n, PreferenciasInicio& p) {
  const std::string sn = std::to_string(n);
  const std::string auto_ = Pref("AutoAnal");
  if (!auto_.empty()) {
    p.mnuEstudos[0] = true;
    p.ConfigAnal = auto_;
  }
  const std::string tri = Le("AutoAnal_TRI", sn);
  // "1" sets TriBB alone, "2" sets both flags, and anything else clears both.
  p.TriBB = tri == "1" || tri == "2";
  p.TriBB_Lodo = tri == "2";
  const std::string canal = Pref("Canal");
  if (!canal.empty()) {
    AplicaInteiro(p.PeriodoCanal, canal);
    p.mnuEstudos[4] = true;
  }
  if (Pref("GAP") == "ON") p.mnuEstudos[6] = true;
  if (Pref("TopoFundo") == "ON") {
    p.mnuEstudos[7] = true;
    AplicaInteiro(p.TopFund, Pref("TopFund"));
  }
  if (Pref("Pivot") == "ON") p.mnuEstudos[8] = true;
  // The parameters are asked for only while the study is on, so the naming pass does not see them
  // and each is read singly.
  if (Pref("LiTend") == "ON") {
    p.mnuEstudos[3] = true;
    AplicaInteiro(p.LTend1, Pref("LiTend1"));
    AplicaReal(p.LTend2, Pref("LiTend2"));
    AplicaInteiro(p.LTend3, Pref("LiTend3"));
  }
  if (Pref("Parabolico") == "ON") {
    p.mnuEstudos[9] = true;
    AplicaReal(p.AFs, Pref(kChaveParabolicoAFs));
    AplicaReal(p.AFm, Pref(kChaveParabolicoAFm));
    AplicaInteiro(p.SarSuave, Pref(kChaveParabolicoSuave));
    // Smoothing must end up as 1 or 2; any other value, including the initial 0 when nothing
    // usable is stored, becomes 2.
    if (p.SarSuave != 1 && p.SarSuave != 2) p.SarSuave = 2;
  }
  if (!Pref("HiLo").empty()) {
    AplicaInteiro(p.HiLo, Pref(kChaveHiLoP));
    p.mnuEstudos[10] = true;
    AplicaInteiro(p.HiLoRomp, Pref(kChaveHiLoR));
  }
  const std::string bb = Pref("BBoll");
  if (!bb.empty()) {
    AplicaInteiro(p.BB, bb);
    p.mnuBBand = true;
  }
}

void LeMediasEDidi(int n, PreferenciasInicio& p) {
  const std::string sn = std::to_string(n);
  std::string didi0 = Pref(sn + "DidiIndex0");
  // Read before it is known whether the index is on, so that these periods are named in the first
  // pass and come with the batch.
  std::string pmm[3] = {Pref(sn + "DidiIndex0PMM"), Pref(sn + "DidiIndex0PMMb"), Pref(sn + "DidiIndex0PMMc")};
  // The old key overrides whatever the new keys hold, with periods 3, 8 and 20. The values take
  // effect in this start already; storing them is left to GravaPreferenciasInicio through
  // converteDidi.
  if (Pref(sn + "DidiIndex") == "ON") {
    p.converteDidi = true;
    didi0 = "ON";
    pmm[0] = "3";
    pmm[1] = "8";
    pmm[2] = "20";
  }
  const bool simples = didi0 == "ON";
  // The simple index wins when both are stored as "ON". The envelopes are considered only when
  // neither is, EnvMME before EnvMMS.
  const bool exponencial = !simples && Pref(sn + "DidiIndex1") == "ON";
  if (simples) {
    p.mnuDidi[0] = true;
    for (int i = 0; i < 3; ++i) {
      // Period slots count from 1, so the converted 3, 8 and 20 land in PMM[1], PMM[2] and PMM[3].
      AplicaInteiro(p.PMM[i + 1], pmm[i]);
      p.mnuMA[i + 1] = true;
    }
  } else if (exponencial) {
    p.mnuDidi[1] = true;
    const char* chaves[] = {"DidiIndex1PMME", "DidiIndex1PMMEb", "DidiIndex1PMMEc"};
    for (int i = 0; i < 3; ++i) {
      AplicaInteiro(p.PMME[i + 1], Pref(sn + chaves[i]));
      p.mnuME[i + 1] = true;
    }
  } else if (const std::string env = Pref("EnvMME"); !env.empty()) {
    AplicaEnvelope(p, env, p.PMME[1]);
    p.mnuME[1] = true;
    p.mnuEnvMM[0] = true;
  } else if (const std::string envS = Pref("EnvMMS"); !envS.empty()) {
    AplicaEnvelope(p, envS, p.PMM[1]);
    p.mnuMA[1] = true;
    p.mnuEnvMM[1] = true;
  }
  // With a Didi Index on, layouts 0 and 10 are replaced by 2. This relies on LePainel having set
  // cboGraf2 before.
  if ((simples || exponencial) && (p.cboGraf2 == 0 || p.cboGraf2 == 10)) p.cboGraf2 = 2;

  // The simple averages 1 to 3 belong to the simple Didi Index, the
  // exponential ones to the exponential Didi Index.
  if (!exponencial) LeMedias(p, "MME", p.PMME, p.mnuME);
  // Runs after the envelope branch, so a stored "MMS1" replaces the period that "EnvMMS" put in
  // PMM[1].
  if (!simples) LeMedias(p, "MMS", p.PMM, p.mnuMA);

  const std::string mmvol = Pref("MMVol");
  if (!mmvol.empty()) {
    p.mnuMMVolTag = mmvol;
    p.mnuMMVol = true;
  }
}

}  // namespace

PreferenciasInicio LePreferenciasInicio(int n, bool sessaoOffline, PreferenciasInicio p) {
  LidosJuntos juntos;
  lidos = &juntos;
  // Clears the pointer on every way out, exceptions included. `fim` is declared after `juntos` and
  // so is destroyed first, leaving no moment when `lidos` points at a dead object.
  struct Fim {
    ~Fim() { lidos = nullptr; }
  } fim;
  // The naming pass reads nothing from the store (the intraday keys are
  // not values: they are listed by the reading pass alone).
  LePreferenciasDe(n, false, p);
  // Values are matched to names by position. Should the batch return fewer, the names left over
  // are absent from the map and Le reads them one by one.
  const std::vector<std::string> valores = LeConfigLote(juntos.nomes);
  for (size_t i = 0; i < juntos.nomes.size() && i < valores.size(); ++i)
    juntos.valores.emplace(std::pair(juntos.nomes[i].secao, juntos.nomes[i].chave), valores[i]);
  juntos.nomeando = false;
  return LePreferenciasDe(n, sessaoOffline, p);
}

namespace {

// Runs once per pass, each time on its own copy of the base state. LeMinutosOffline must follow
// the ticker, and LeMediasEDidi must follow LePainel.
PreferenciasInicio LePreferenciasDe(int n, bool sessaoOffline, PreferenciasInicio p) {
  const std::string sn = std::to_string(n);
  LeMenusEJanela(n, sessaoOffline, p);
  LeGrupos1e2(n, p);

  AplicaCor(p.cboAlta, Pref(kChaveCboAlta), 5);
  AplicaCor(p.cboBaixa, Pref(kChaveCboBaixa), 6);
  const std::string papel = Pref("PAPEL-" + sn + "-1");
  p.txtTicker = papel.empty() ? "IBOV" : papel;
  if (sessaoOffline) LeMinutosOffline(p);
  LePainel(n, p);

  const std::string cursor = Pref(kChaveCursor);
  if (cursor.empty())
    p.chkCursor = 0;
  else
    AplicaPosicao(p.chkCursor, cursor, 3);
  const std::string tipo = Pref(kChaveTipo);
  if (tipo.empty())
    p.optGraf = 1;
  else
    AplicaPosicao(p.optGraf, tipo, 3);
  p.TickerLigado = Pref("Ticker-" + sn) != "False";
  // No number gives scheme 0, exactly 0 to 3 gives that scheme, and any other number, such as 1.5
  // or 7, gives -1.
  const auto cor = LeNumero(Pref("CorNot"));
  if (!cor)
    p.CorNot = 0;
  else
    p.CorNot = (*cor == 0 || *cor == 1 || *cor == 2 || *cor == 3) ? static_cast<int>(*cor) : -1;

  LeEstudos(n, p);
  LeMediasEDidi(n, p);

  const std::string noticias = Pref("ChkNot");
  // One character per box, off only for '0': "01" clears the first box and leaves the second and
  // third on, as missing characters count as on.
  for (size_t k = 0; k < 3; ++k) p.chkNot[k] = !(k < noticias.size() && noticias[k] == '0');

  if (Pref(kChaveChkLog) == "ON") p.chkLog2 = true;
  p.Corretoras = Le(kSecaoCorretoras, kChaveCorretoras);
  const std::string resumo = Le("BookResumoN-" + sn + "-1", "Resumo");
  if (resumo.empty())
    p.mnuLOi8 = true;
  else
    AplicaBooleano(p.mnuLOi8, resumo);
  return p;
}

}  // namespace

// Expects the result of LePreferenciasInicio for the same n. Each write depends on a flag or text
// set there, so a start with none of them set writes nothing.
void GravaPreferenciasInicio(int n, const PreferenciasInicio& p) {
  const std::string sn = std::to_string(n);
  if (!p.copiaGraf2.empty()) GravaConfig(kAplicacao, kSecaoPref, ChaveLayoutPaineis(n), p.copiaGraf2);
  if (p.primeiroInicio) GravaConfig(kAplicacao, "P2(0)", sn + "-1", kEstudoPainelInicial);
  if (p.converteDidi) {
    GravaConfig(kAplicacao, kSecaoPref, sn + "DidiIndex0", "ON");
    GravaConfig(kAplicacao, kSecaoPref, sn + "DidiIndex0PMM", "3");
    GravaConfig(kAplicacao, kSecaoPref, sn + "DidiIndex0PMMb", "8");
    GravaConfig(kAplicacao, kSecaoPref, sn + "DidiIndex0PMMc", "20");
    // Deleted after the four new values are written: if the start is cut short in between, the old
    // key is still there and the conversion is made again.
    ApagaConfig(kAplicacao, kSecaoPref, sn + "DidiIndex");
  }
  if (p.apagaGraficos) ApagaConfig(kAplicacao, kSecaoGraficos);
}

// When two captions are equal apart from case, the first one is chosen.
int EscolheIndiceTicker(std::string_view indice, const std::vector<std::string>& legendas) {
  if (indice.empty()) return 0;
  const std::string procurado = Maiusculas(indice);
  for (size_t i = 0; i < legendas.size(); ++i)
    if (Maiusculas(legendas[i]) == procurado) return static_cast<int>(i);
  return -1;
}

// Only switches things on: a mark already set in `m` stays set even when the preferences do not
// ask for it.
void AplicaMediasInicio(const PreferenciasInicio& p, MenusPintura& m, EstadoEstudosTendencia& t) {
  // Slot 0 is unused, as the averages count from 1 to 10.
  for (size_t i = 1; i < p.mnuMA.size(); ++i) {
    if (p.mnuMA[i]) {
      m.mnuMA[i] = true;
      // A period stored as "0" still ticks the average but leaves the period already in `t`.
      if (p.PMM[i] >= 1) t.PMM[i] = p.PMM[i];
    }
    if (p.mnuME[i]) {
      m.mnuME[i] = true;
      if (p.PMME[i] >= 1) t.PMME[i] = p.PMME[i];
    }
  }
  for (size_t k = 0; k < 2; ++k) {
    m.mnuDidi[k] = m.mnuDidi[k] || p.mnuDidi[k];
    m.mnuEnvMM[k] = m.mnuEnvMM[k] || p.mnuEnvMM[k];
  }
  if (p.Envelopes >= 1) t.Envelopes = p.Envelopes;
  if (p.mnuMMVol) {
    m.mnuMMVol = true;
    m.TagMMVol = p.mnuMMVolTag;
  }
}

}  // namespace qv
