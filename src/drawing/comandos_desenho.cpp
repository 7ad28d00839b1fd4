/*
 * Carries out the Draw and Fibonacci menus on a chart window's objects. A click arrives as an
 * index, is turned into its caption and dispatched by that text; what needs the user, the scale or
 * a repaint goes through j.amb. Commands that edit records copy the lists first, change them in
 * memory, hand both states to SalvaObjetos and only then repaint or rescale. Many commands first
 * pass ConfirmaDesligarAuto, which may switch the automatic analysis off or cancel the click.
 * Options are kept both as flags in memory and as text in the configuration.
 */
#include "drawing/comandos_desenho.h"

#include "chart/escala/escala_preco.h"
#include "common/chaves_config.h"
#include "common/paleta_cores.h"
#include "drawing/lista_objetos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

// The click handler compares these texts literally, so a caption changed here must be changed
// there too. Separators, and "&Fibonacci", match no branch and do nothing in the handler.
const std::array<std::string_view, 19> kLegendasDesenhar = {
    "&Resumo da evolução do ativo", "Ranking de &Corretoras do ativo", "&Times && Trades do ativo",
    "Ver Li&vro de Ofertas Completo", "Cores de Fundo", "-", "Te&xto", "&Linha de Tendência",
    "Linha &Horizontal", "&Fibonacci", "-", "&Modificar", "Ativar Linhas Ma&gnéticas",
    "Ativar Linhas &Infinitas - Ativo", "Ativar Linhas Infinitas - &Oscilador", "Mover Ob&jetos Inteiros", "-",
    "&Apagar Último", "Apagar T&udo"};

// Positions matter as well as texts: mnuTracarFibo_Click asks about the automatic analysis for
// indices below 11, so the percentages item must stay at 11 and the colours item after it.
const std::array<std::string_view, 14> kLegendasTracarFibo = {
    "Traçar &Fibonacci", "-", "Espelho para &Cima", "Espelho para &Baixo", "-", "&Projetar para Cima",
    "Projetar para Bai&xo", "-", "&Montar Fibonacci Fan", "M&ontar Fibonacci Fan - 6 pontos", "-",
    "Ativar percentuais &de 14,6% - 23,6% - 76,4% - 85,4%", "-", "Cores e Configs do Fibonacci"};

namespace {

std::string_view Booleano(bool b) { return b ? "True" : "False"; }

std::string ChaveFiboPercs(int janela) { return std::to_string(janela) + "-1"; }

// The Fibonacci record at a slot; nothing when the slot holds none.
std::optional<RegistroObjeto> FiboEm(const JanelaDesenho& j, int indice) {
  const Lista& l = j.objetos.fibo;
  if (indice < 1 || indice >= static_cast<int>(l.size()) || l[static_cast<size_t>(indice)].empty())
    return std::nullopt;
  return LeRegistro(l[static_cast<size_t>(indice)], ListaObjeto::Fibo).registro;
}

// Real prices of a record's anchors (log-scale values converted back).
double PrecoReal(const JanelaDesenho& j, const RegistroObjeto& r, double v) {
  return r.marcaLog == '1' ? ExpEscala(v, j.chkLogTag) : v;
}

// Fits the price scale to a price: widens the top (or the bottom) a step at
// a time until the price is inside. Bounded, so a scale that does not move
// cannot keep the window busy.
void AjustaEscala(JanelaDesenho& j, double preco, bool topo) {
  // A limit of 0 counts as no scale and ends the fitting. The comparisons are strict, so a price
  // exactly on the limit still widens the scale by one step.
  for (int passo = 0; passo < 40; ++passo) {
    if (topo) {
      const double t = j.amb.PrecoTopo();
      if (t == 0 || preco < t) return;
      j.amb.MaxMin(1, 0);
    } else {
      const double b = j.amb.PrecoBase();
      if (b == 0 || preco > b) return;
      j.amb.MaxMin(0, 1);
    }
  }
}

// One mirror routine: own mark and item, the other's.
void Espelha(JanelaDesenho& j, int bars, char marca, bool FerramentaAtiva::*item, bool FerramentaAtiva::*outroItem) {
  // Works on the record at IndFibo and does nothing without one. The flag in the tool state, not
  // the mark in the record, decides whether this call switches the mirror on or off, so callers
  // that want it on must clear the flag first.
  std::optional<RegistroObjeto> r = FiboEm(j, j.f.IndFibo);
  if (!r) return;
  const ListasObjetos antes = j.objetos;
  const size_t k = static_cast<size_t>(j.f.IndFibo);
  if (j.f.*item) {
    j.f.*item = false;
    // Only its own mark is removed: a record carrying the other mirror's mark, or none, is neither
    // rewritten nor saved.
    if (r->espelho == marca) {
      r->espelho = 0;
      j.objetos.fibo[k] = EscreveRegistro(*r);
      SalvaObjetos(j, antes);
    }
    // bars is 0 for a menu click; other values leave the scale alone, as the analysis layer needs
    // while a paint is running.
    if (bars == 0) j.amb.ReiniciaEscala();
    return;
  }
  j.f.*item = true;
  j.f.*outroItem = false;
  // A record carries one mark at most: the new one replaces any other.
  r->espelho = marca;
  j.objetos.fibo[k] = EscreveRegistro(*r);
  SalvaObjetos(j, antes);
  if (bars != 0) return;
  const double p1 = PrecoReal(j, *r, r->a.preco), p2 = PrecoReal(j, *r, r->b.preco);
  // The mirrored range is as tall as the object. For anchors at 10 and 14, 'C' reaches 2 * 14 - 10
  // = 18 and 'B' reaches 2 * 10 - 14 = 6. Both prices are real ones here, converted from scale
  // values when the record is logarithmic.
  const double extremo = marca == 'C' ? 2 * p2 - p1 : 2 * p1 - p2;
  j.amb.ReiniciaEscala();
  AjustaEscala(j, extremo, marca == 'C');
}

// Toggles a stored "True"/"False" option of the Pref section and repaints.
void AlternaOpcao(JanelaDesenho& j, bool FerramentaAtiva::*item, std::string_view chave) {
  // A refused confirmation leaves both the flag and the stored option as they were.
  if (!ConfirmaDesligarAuto(j)) return;
  bool& marca = j.f.*item;
  marca = !marca;
  GravaConfig(kAplicacao, kSecaoPref, chave, Booleano(marca));
  j.amb.MaxMin(0, 0);
}

// Clear all: the lists emptied, the mirror flags off, the alarms that fired
// re-armed. The stored lists are the caller's.
void ApagaTudo(JanelaDesenho& j) {
  j.f.espelhoCima = j.f.espelhoBaixo = false;
  j.f.Reta = false;
  // A grabbed handle has nothing left to carry.
  j.f.Reto.clear();
  j.f.alcas.clear();
  j.f.IndReta = j.f.IndFibo = j.f.IndTexto = 0;
  j.amb.EscondeGuias();
  for (const char* tipo : {"Média Móvel Exponencial ", "Média Móvel Simples "})
    for (int k = 1; k <= 4; ++k) GravaConfig(kAplicacao, std::string(tipo) + std::to_string(k), "Disparo", "");
  GravaConfig(kAplicacao, "Média Móvel Simples para Volume", "Disparo", "");
  // Only the entry names of this section are used: each one names the "-Disparo" key to blank in
  // the AlarmePreco section.
  for (const auto& [linha, valor] : ListaConfig(kAplicacao, "AlarmePreco-Papel"))
    GravaConfig(kAplicacao, "AlarmePreco", linha + "-Disparo", "");
  EsvaziaListas(j.objetos);
  j.amb.ReiniciaEscala();
}

}  // namespace

// True means the command may go on, not that the analysis is off. When the second to fourth
// characters of configAnal are "000", as in "1000", it goes on without asking and the analysis
// stays active.
bool ConfirmaDesligarAuto(JanelaDesenho& j) {
  if (!j.autoAnalise) return true;
  if (j.configAnal.size() >= 4 && j.configAnal.substr(1, 3) == "000") return true;
  if (!j.amb.Pergunta("Pergunta", "Esta ação desativará a Auto Análise.\r\n\r\nDeseja continuar?", true)) return false;
  DesligaAutoAnalise(j);
  return true;
}

void DesligaAutoAnalise(JanelaDesenho& j) {
  j.autoAnalise = false;
  j.amb.DesligaAutoAnalise();
}

bool SalvaObjetos(JanelaDesenho& j, ListasObjetos antes) {
  // Without a symbol there is nowhere to store, which counts as success; the analysis layer relies
  // on this to keep its objects in memory only.
  if (j.simbolo.empty()) return true;
  return ArmazemObjetos::Salva(j.simbolo, j.objetos, antes);
}

void mnuApaga_Click(JanelaDesenho& j, int indice) {
  if (indice == 0) {
    if (!ConfirmaDesligarAuto(j)) return;
    // Stored before the repaint, which takes the lists as stored.
    const ListasObjetos antes = j.objetos;
    // With nothing to delete, neither the store nor the paint is touched.
    if (!ApagaUltimo(j.objetos)) return;
    SalvaObjetos(j, antes);
    j.amb.MaxMin(0, 0);
  } else if (indice == 1) {
    // This clears the lists in memory only; mnuDesenhar_Click deletes the stored ones itself
    // before it calls ApagaTudo.
    ApagaTudo(j);
  }
}

void mnuTexto_Click(JanelaDesenho& j) {
  if (!ConfirmaDesligarAuto(j)) return;
  ArmaTexto(j.f);
  j.amb.MarcarRetas();
}

void mnuReta_Click(JanelaDesenho& j) {
  if (!ConfirmaDesligarAuto(j)) return;
  ArmaReta(j.f);
  j.amb.MarcarRetas();
}

void AlternaLinhaHorizontal(JanelaDesenho& j) {
  if (!ConfirmaDesligarAuto(j)) return;
  ArmaHorizontal(j.f);
  j.amb.MarcarRetas();
}

void mnuInfinita_Click(JanelaDesenho& j) { AlternaOpcao(j, &FerramentaAtiva::linhasInfinitas, "Infinita"); }
void mnuInfinita2_Click(JanelaDesenho& j) { AlternaOpcao(j, &FerramentaAtiva::linhasInfinitasOsc, "Infinita2"); }
void mnuMag_Click(JanelaDesenho& j) { AlternaOpcao(j, &FerramentaAtiva::linhasMagneticas, "Mag"); }

void mnuMoverObj_Click(JanelaDesenho& j) {
  if (!ConfirmaDesligarAuto(j)) return;
  bool& marca = j.f.moverObjetosInteiros;
  marca = !marca;
  if (!marca) j.amb.EscondeGuias();
}

void mnuMVFibo_Click(JanelaDesenho& j) {
  j.marcas.mnuMVFibo = !j.marcas.mnuMVFibo;
  // Ticked is stored as an empty value, the same as a key never written, so the option is on by
  // default. LeOpcoesDesenho reads it back by testing for empty.
  GravaConfig(kAplicacao, kSecaoPref, kChaveMVFibo, j.marcas.mnuMVFibo ? "" : "0");
  j.amb.MaxMin(0, 0);
}

void mnuProlongDir_Click(JanelaDesenho& j) {
  j.marcas.mnuProlongDir = !j.marcas.mnuProlongDir;
  // The key carries the window number, so each window has its own setting. On reading, whatever is
  // not exactly "False" counts as ticked, including "off" and a missing value.
  GravaConfig(kAplicacao, kSecaoPref, std::string(kPrefixoProlongDir) + std::to_string(j.janela) + "-1",
              j.marcas.mnuProlongDir ? "off" : "False");
  j.amb.MaxMin(0, 0);
}

void LeOpcoesDesenho(MarcasDesenho& m, FerramentaAtiva& f, int janela) {
  // An empty value takes the given default; a filled one that is not among the accepted spellings
  // is false. With nothing stored, magnetic lines start off and both infinite line options start
  // on.
  auto booleano = [](const std::string& v, bool vazio) {
    if (v.empty()) return vazio;
    return v == "True" || v == "true" || v == "-1" || v == "Verdadeiro";
  };
  f.linhasMagneticas = booleano(LeConfig(kAplicacao, kSecaoPref, "Mag"), false);
  f.linhasInfinitas = booleano(LeConfig(kAplicacao, kSecaoPref, "Infinita"), true);
  f.linhasInfinitasOsc = booleano(LeConfig(kAplicacao, kSecaoPref, "Infinita2"), true);
  m.mnuMVFibo = LeConfig(kAplicacao, kSecaoPref, kChaveMVFibo).empty();
  m.mnuProlongDir =
      LeConfig(kAplicacao, kSecaoPref, std::string(kPrefixoProlongDir) + std::to_string(janela) + "-1") != "False";
  m.percentuaisExtras = LeConfig(kAplicacao, kSecaoFiboPercs, ChaveFiboPercs(janela)) == "1";
}

void mnuDesenhar_Click(JanelaDesenho& j, int indice) {
  if (indice < 0 || indice >= static_cast<int>(kLegendasDesenhar.size())) return;
  const std::string_view legenda = kLegendasDesenhar[static_cast<size_t>(indice)];
  if (legenda == "&Resumo da evolução do ativo") {
    j.marcas.mnuResumo = !j.marcas.mnuResumo;
    j.amb.Resumo();
  } else if (legenda == "Ranking de &Corretoras do ativo") {
    j.amb.Ranking(0);
  } else if (legenda == "&Times && Trades do ativo") {
    j.amb.Ranking(1);
  } else if (legenda == "Ver Li&vro de Ofertas Completo") {
    j.amb.Ranking(2);
  } else if (legenda == "Cores de Fundo") {
    j.amb.CoresDeFundo();
  } else if (legenda == "Te&xto") {
    mnuTexto_Click(j);
  } else if (legenda == "&Linha de Tendência") {
    mnuReta_Click(j);
  } else if (legenda == "Linha &Horizontal") {
    AlternaLinhaHorizontal(j);
  } else if (legenda == "&Modificar") {
    // The editor writes each change as it makes it.
    if (!ConfirmaDesligarAuto(j)) return;
    j.amb.AbreEditor(j);
    j.amb.MaxMin(0, 0);
  } else if (legenda == "Ativar Linhas Ma&gnéticas") {
    mnuMag_Click(j);
  } else if (legenda == "Ativar Linhas &Infinitas - Ativo") {
    mnuInfinita_Click(j);
  } else if (legenda == "Ativar Linhas Infinitas - &Oscilador") {
    mnuInfinita2_Click(j);
  } else if (legenda == "Mover Ob&jetos Inteiros") {
    mnuMoverObj_Click(j);
  } else if (legenda == "&Apagar Último") {
    mnuApaga_Click(j, 0);
  } else if (legenda == "Apagar T&udo") {
    // Asked first; the stored drawings of the symbol go only after a Yes.
    if (!j.amb.Pergunta("Pergunta", "Apagar todos os objetos desenhados de " +
                                        (j.simbolo.empty() ? std::string("este gráfico") : j.simbolo) + "?",
                        true))
      return;
    if (j.autoAnalise) {
      // The two cases treat a No differently. With "000" the question is only whether the analysis
      // goes too, and the drawings are deleted either way; otherwise a No cancels the whole
      // deletion.
      const bool semFibo = j.configAnal.size() >= 4 && j.configAnal.substr(1, 3) == "000";
      if (!semFibo) {
        if (!ConfirmaDesligarAuto(j)) return;
      } else if (j.amb.Pergunta("Pergunta", "Você deseja desativar também os objetos da Auto Análise?", false)) {
        DesligaAutoAnalise(j);
      }
    }
    // The stored lists go first, because ApagaTudo ends by resetting the scale.
    if (!j.simbolo.empty()) ArmazemObjetos::ApagaTudo(j.simbolo);
    ApagaTudo(j);
  }
}

void mnuTracarFibo_Click(JanelaDesenho& j, int indice) {
  if (indice < 0 || indice >= static_cast<int>(kLegendasTracarFibo.size())) return;
  if (indice < 11 && !ConfirmaDesligarAuto(j)) return;
  // Fibonacci commands act on the last slot. A list with only slot 0 gives index 0, which FiboEm
  // refuses, so the commands below find no object.
  j.f.IndFibo = static_cast<int>(j.objetos.fibo.size()) - 1;
  const std::string_view legenda = kLegendasTracarFibo[static_cast<size_t>(indice)];
  if (legenda == "Traçar &Fibonacci") {
    ArmaFibo(j.f);
    j.amb.MarcarRetas();
  } else if (legenda == "Espelho para &Cima" || legenda == "Espelho para &Baixo") {
    std::optional<RegistroObjeto> r = FiboEm(j, j.f.IndFibo);
    if (!r) return;
    // The mirrored levels go above the object for "Cima" and below it for
    // "Baixo", whichever way the object was drawn.
    const bool subindo = r->b.preco >= r->a.preco;
    const bool paraCima = legenda == "Espelho para &Cima";
    // 'C' mirrors beyond the second anchor and 'B' beyond the first. An object drawn down from 14
    // to 10 has its first anchor on top, so "Cima" must call mnuFiboBaixo.
    if (paraCima == subindo) mnuFiboCima(j, 0);
    else mnuFiboBaixo(j, 0);
  } else if (legenda == "&Projetar para Cima") {
    ProjetaFibo(j, true);
  } else if (legenda == "Projetar para Bai&xo") {
    ProjetaFibo(j, false);
  } else if (legenda == "&Montar Fibonacci Fan") {
    FiboFan(j, j.f.IndFibo, 0, false);
  } else if (legenda == "M&ontar Fibonacci Fan - 6 pontos") {
    FiboFan(j, j.f.IndFibo, 0, true);
  } else if (legenda == "Ativar percentuais &de 14,6% - 23,6% - 76,4% - 85,4%") {
    // The stored value is toggled rather than the mark in memory, which is then set to match it.
    const bool liga = LeConfig(kAplicacao, kSecaoFiboPercs, ChaveFiboPercs(j.janela)) != "1";
    GravaConfig(kAplicacao, kSecaoFiboPercs, ChaveFiboPercs(j.janela), liga ? "1" : "0");
    j.marcas.percentuaisExtras = liga;
    j.amb.AplicaZoom();
  } else if (legenda == "Cores e Configs do Fibonacci") {
    j.amb.CoresFibo();
  }
}

void mnuFiboCima(JanelaDesenho& j, int bars) {
  Espelha(j, bars, 'C', &FerramentaAtiva::espelhoCima, &FerramentaAtiva::espelhoBaixo);
}
void mnuFiboBaixo(JanelaDesenho& j, int bars) {
  Espelha(j, bars, 'B', &FerramentaAtiva::espelhoBaixo, &FerramentaAtiva::espelhoCima);
}

// Shifts the object by its own height and keeps its direction. Drawn from 10 to 14, it becomes 14
// to 18 upwards and 6 to 10 downwards; drawn from 14 to 10, upwards gives 18 to 14. Logarithmic
// records are shifted in scale values, without conversion.
void ProjetaFibo(JanelaDesenho& j, bool paraCima) {
  std::optional<RegistroObjeto> r = FiboEm(j, j.f.IndFibo);
  if (!r) return;
  const ListasObjetos antes = j.objetos;
  const double p1 = r->a.preco, p2 = r->b.preco;
  const bool subindo = p2 >= p1;
  // The side that moves: the second anchor's when projecting the way the
  // object was drawn, else the first's; the object keeps its dates.
  const bool segundo = paraCima == subindo;
  if (segundo) {
    r->a.preco = p2;
    r->b.preco = 2 * p2 - p1;
  } else {
    r->b.preco = p1;
    r->a.preco = 2 * p1 - p2;
  }
  j.objetos.fibo[static_cast<size_t>(j.f.IndFibo)] = EscreveRegistro(*r);
  SalvaObjetos(j, antes);
  j.amb.ReiniciaEscala();
  // With a mirror flag on, the chart is only repainted and the scale is not fitted to the moved
  // anchor.
  if (j.f.espelhoCima || j.f.espelhoBaixo) {
    j.amb.MaxMin(0, 0);
    return;
  }
  if (segundo) AjustaEscala(j, PrecoReal(j, *r, r->b.preco), true);
  else AjustaEscala(j, PrecoReal(j, *r, r->a.preco), false);
}

// Fraction 0 gives p1 and 1 gives p2; anchors at 10 and 14 with 0.382 give 11.528. It works for
// falling objects too, as the difference is then negative.
double PrecoRaio(double p1, double p2, double fracao) { return p1 + (p2 - p1) * fracao; }

// Adds one trend line per level, each from the first anchor to the second anchor's date at that
// level's price, and returns how many were added. Without a Fibonacci object it tells the user and
// returns 0.
int FiboFan(JanelaDesenho& j, int fibo, int bars, bool seis) {
  std::optional<RegistroObjeto> f = fibo > 0 ? FiboEm(j, fibo) : std::nullopt;
  if (!f) {
    j.amb.Mensagem("Montar Fibonacci Fan", "É preciso traçar o Fibonacci antes de\r\nmontar o Fibonacci Fan.", false);
    return 0;
  }
  struct Nivel {
    const char* chave;
    double fracao;
    // Marks the levels that also belong to the short fan; the others are drawn only when seis is
    // set.
    bool tres;
    const char* claro;
    const char* escuro;
  };
  static constexpr Nivel kNiveis[] = {
      {"Intra Fibo   14,6%", 0.146, false, "Azul-esverdeado", "Dourado"},
      {"Intra Fibo   23,6%", 0.236, false, "Azul-esverdeado", "Dourado"},
      {"Fibo   38,2%", 0.382, true, "Azul", "Azul-petróleo"},
      {"Fibo   50,0%", 0.5, true, "Vermelho", "Vermelho"},
      {"Fibo   61,8%", 0.618, true, "Azul", "Azul-petróleo"},
      {"Intra Fibo   76,4%", 0.764, false, "Azul-esverdeado", "Dourado"},
      {"Intra Fibo   85,4%", 0.854, false, "Azul-esverdeado", "Dourado"},
  };
  const std::string t = j.fundoPreto ? "1" : "0";
  const ListasObjetos antes = j.objetos;
  int raios = 0;
  for (const Nivel& n : kNiveis) {
    if (!seis && !n.tres) continue;
    std::string nomeCor = LeConfig(kAplicacao, "CorFibos-" + t, n.chave);
    // "INV" as the colour name hides the level, so the fan can have fewer rays than the table has
    // levels.
    if (nomeCor == "INV") continue;
    // A level without a known colour takes its default one, so the ray's
    // record always carries a colour number.
    std::optional<uint32_t> cor = CorRGB(nomeCor);
    if (!cor) cor = CorRGB(j.fundoPreto ? n.escuro : n.claro);
    const std::optional<long long> largura = LeInteiro(LeConfig(kAplicacao, "EspessuraFibos-" + t, n.chave));
    const std::optional<long long> perc = LeInteiro(LeConfig(kAplicacao, "PercFibos-" + t, n.chave));
    // The stored level is in thousandths: 382 gives 0.382. Without a readable whole number the
    // table's fraction applies.
    const double fracao = perc ? static_cast<double>(*perc) / 1000.0 : n.fracao;
    RegistroObjeto raio;
    raio.tipo = TipoObjeto::Reta;
    raio.marcaLog = f->marcaLog;
    raio.painel = '0';
    raio.rotulo = SiglaPeriodo(j.periodo);
    // The anchors' bar positions go with their dates, so the ray sits on
    // the Fibonacci object's bars.
    raio.a = f->a;
    raio.b = f->b;
    // The ray takes over the object's log mark, so its price is interpolated in the same units as
    // the anchors, with no conversion.
    raio.b.preco = PrecoRaio(f->a.preco, f->b.preco, fracao);
    raio.espessura = largura ? static_cast<int>(*largura) : 1;
    raio.cor = static_cast<long>(cor.value_or(0));
    AcrescentaObjeto(j.objetos, ListaObjeto::Retas, EscreveRegistro(raio));
    ++raios;
  }
  // One save after the loop stores the rays together, compared with the lists as they were before
  // the first.
  SalvaObjetos(j, antes);
  // Set in memory only, unlike the menu option, so the stored preference is unchanged.
  j.f.linhasInfinitas = true;
  if (bars == 0) j.amb.MaxMin(0, 0);
  return raios;
}

}  // namespace qv
