/*
 * Ties each entry of the start-up study list to its keys in the preferences section. EstadoEstudo
 * reads an entry's state, and SalvaEstudoInicio asks for confirmation and then hands over to
 * Inicia, which prompts and stores, or to NaoInicia, which empties the keys. All of them recognise
 * an entry by its exact text, so a renamed entry must change in the list, in both save paths and
 * in the reader together. A study is on either because its key holds "ON", with parameters under
 * other keys, or because its key holds the parameter itself.
 */
#include "settings/estudos_inicio.h"

#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "studies/estudos_preco.h"

#include <cmath>
#include <optional>
#include <vector>

namespace qv {

namespace {

// Built on the first call and kept for the rest of the program, which is what lets
// ListaEstudosInicio hand out a span over it.
const std::vector<std::string>& Lista() {
  static const std::vector<std::string> l = [] {
    const std::string sep(kSeparadorEstudos);
    // A study of the table of studies is listed by its name.
    auto Nome = [](std::string_view id) { return std::string(NomeDoEstudo(id)); };
    std::vector<std::string> v{"Auto Análise", sep, "Linhas de Tendência", "Canais", "GAP", "Topos e Fundos",
                               "Calcular Ponto de Pivot", Nome("SAR"), Nome("HiLo"), sep,
                               Nome("Bollinger"), "Didi Index", "Didi Index Exponencial", sep,
                               "Linha Móvel Pivot", sep, "Envelope com Médias Móveis Exponenciais",
                               "Envelope com Médias Móveis Simples", sep};
    for (int i = 1; i <= 10; ++i) v.push_back("Média Móvel Exponencial " + std::to_string(i));
    v.push_back(sep);
    for (int i = 1; i <= 10; ++i) v.push_back("Média Móvel Simples " + std::to_string(i));
    v.push_back(sep);
    v.push_back(Nome("MMVol"));
    return v;
  }();
  return l;
}

std::string Le(std::string_view chave) { return LeConfig(kAplicacao, kSecaoPref, chave); }
// Switching a study off is also done through here, by storing an empty text; keys are not deleted.
void Grava(std::string_view chave, std::string_view valor) { GravaConfig(kAplicacao, kSecaoPref, chave, valor); }

// "Média Móvel Exponencial 3" -> 3 for the prefix; 0 otherwise.
int NumeroDaMedia(std::string_view entrada, std::string_view prefixo) {
  // The prefixes end in a blank, so only the number is left to read. "Média Móvel Simples para
  // Volume" leaves "para Volume" and gives 0, as do 0 and 11. Callers use that 0 as "not this kind
  // of average".
  if (entrada.substr(0, prefixo.size()) != prefixo) return 0;
  const std::optional<long long> n = LeInteiro(entrada.substr(prefixo.size()));
  return n && *n >= 1 && *n <= 10 ? static_cast<int>(*n) : 0;
}

constexpr std::string_view kMME = "Média Móvel Exponencial ";
constexpr std::string_view kMMS = "Média Móvel Simples ";

// The search resumes after the inserted text. With "-" replaced by " - ", starting again at the
// same place would find the new dash and never end. "10-21" becomes "10 - 21".
std::string Troca(std::string s, std::string_view de, std::string_view para) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

enum class Leitura { Inteiro, Decimal };

// One prompt and the rules for its answer. The infinite bounds let every finite number through, so
// a question without limits need not set `corrigido`.
struct Pergunta {
  std::string texto, titulo, padrao;
  Leitura leitura = Leitura::Inteiro;
  bool periodo = false;  // below 1 is refused
  // Silent corrections of the trend lines' fit and touches.
  double minimo = -INFINITY, maximo = INFINITY, corrigido = 0;
};

// Runs the prompts of one save and builds the parameters label as they are answered. Make one per
// save: `primeiro_` spans all its prompts. It keeps references, so the dialogs and the result must
// outlive it.
class Sequencia {
 public:
  Sequencia(Dialogos& d, SalvaEstudoResultado& r) : d_(d), r_(r) {}

  // The answer's stored text; nothing after the invalid-number box.
  std::optional<std::string> Pede(const Pergunta& p) {
    // Cancel, text that is no number and a number against the rules all leave `valor` empty and
    // end in the same error box.
    const std::optional<std::string> resposta = d_.Entrada(p.texto, p.titulo, p.padrao);
    const std::optional<double> x = resposta ? LeNumero(*resposta) : std::nullopt;
    std::optional<std::string> valor;
    if (x && std::isfinite(*x)) {
      if (p.leitura == Leitura::Inteiro) {
        // The limits are tested after rounding: "0,6" becomes 1 and passes as a period, "0,5"
        // becomes 0 and is refused. The 16-bit bounds also keep the cast to int defined.
        const double n = std::nearbyint(*x);  // halves to even
        if (n >= -32768 && n <= 32767 && (!p.periodo || n >= 1)) valor = std::to_string(static_cast<int>(n));
      } else {
        double v = *x;
        // A value outside the bounds is replaced by `corrigido`, not moved to the nearest bound,
        // and this comes before the period test. An R2 of 30 or of 120 both become 85.
        if (v < p.minimo || v > p.maximo) v = p.corrigido;
        if (!p.periodo || v >= 1) valor = TextoNumero(v);
      }
    }
    if (!valor) {
      // The label is emptied even when earlier prompts of this save were accepted, although their
      // values are already stored.
      r_.parametros.clear();
      d_.Mensagem("O número digitado é inválido, repita a operação.", "Número Inválido", BotoesMsg::Ok,
                  IconeMsg::Critico);
      return std::nullopt;
    }
    Mostra(*valor);
    return valor;
  }

  // The first value replaces the emptied label, each later one follows " - ".
  void Mostra(const std::string& v) {
    if (!primeiro_) r_.parametros += " - ";
    r_.parametros += v;
    primeiro_ = false;
  }

  // Asks and stores; false when the save stops.
  bool PedeEGrava(const Pergunta& p, const std::string& chave) {
    // The false matters to callers that chain these with &&: the first failure keeps the later
    // prompts from opening.
    const std::optional<std::string> v = Pede(p);
    if (!v) return false;
    Grava(chave, *v);
    return true;
  }

 private:
  Dialogos& d_;
  SalvaEstudoResultado& r_;
  bool primeiro_ = true;
};

// `leitura` keeps its Inteiro default, so such a period is a whole number from 1 to 32767.
Pergunta PerguntaPeriodo(std::string texto, std::string titulo, std::string padrao) {
  Pergunta p{std::move(texto), std::move(titulo), std::move(padrao)};
  p.periodo = true;
  return p;
}

// Fractions are kept: with `periodo` set, 1.5 is stored as it is and 0.5 is refused.
Pergunta Decimal(std::string texto, std::string titulo, std::string padrao, bool periodo = false) {
  Pergunta p{std::move(texto), std::move(titulo), std::move(padrao), Leitura::Decimal};
  p.periodo = periodo;
  return p;
}

// Text and title share the average's name; just the suggested period differs between callers, such
// as 3, 8 and 20 for the Didi Index.
Pergunta PeriodoMedia(std::string_view tipo, int n, const char* padrao) {
  const std::string nome = std::string("Média Móvel ") + std::string(tipo) + " " + std::to_string(n);
  return PerguntaPeriodo("Digite o número de períodos para o cálculo da " + nome + ".", "Período da " + nome,
                         padrao);
}

struct ChavesDidi {
  std::string s, e;  // <n>DidiIndex0, <n>DidiIndex1
};
// Window 2 gives "2DidiIndex0" for the simple version and "2DidiIndex1" for the exponential one.
// The other study keys have no window number and so are common to all windows.
ChavesDidi Didi(int NumJanela) {
  const std::string n = std::to_string(NumJanela);
  return {n + "DidiIndex0", n + "DidiIndex1"};
}

// The "Iniciar" sequence of an entry; false when a prompt stopped it or the
// options dialog was closed without OK.
bool Inicia(std::string_view e, int NumJanela, Dialogos& d, OpcoesAnaliseAutomatica& opcoes, SalvaEstudoResultado& r) {
  Sequencia s(d, r);
  const ChavesDidi didi = Didi(NumJanela);
  if (e == "Auto Análise") {
    std::string Stri;
    opcoes.Mostra(Stri);
    // Returns before the Grava below, so AutoAnal is not overwritten when the options are
    // dismissed.
    if (Stri.empty()) {
      r.voltaNaoIniciar = true;
      return false;
    }
    Grava("AutoAnal", Stri);
    s.Mostra(Stri);
    return true;
  }
  if (e == "Linhas de Tendência") {
    // The switch is stored before the questions, and each answer before the next one. Stopping at
    // the second prompt leaves LiTend at "ON" with the new LiTend1 beside the previous LiTend2 and
    // LiTend3.
    Grava("LiTend", "ON");
    Pergunta p2 = Decimal("Digite um valor para o ajuste da reta R2. Valores permitidos de 50 a 100.",
                          "Ajuste das Linhas de Tendência", "85");
    p2.minimo = 50, p2.maximo = 100, p2.corrigido = 85;
    Pergunta p3 = Decimal("Número mínimo de toques para validar a linha de tendência. Valor mínimo 2.",
                          "Validar Linhas de Tendência", "2");
    // There is no upper bound here: 1 is corrected to 2, while 40 is kept.
    p3.minimo = 2, p3.corrigido = 2;
    return s.PedeEGrava(Decimal("Digite os períodos de análise para traçar as Linhas de Tendência",
                                "Período das Linhas de Tendência", "2", true),
                        "LiTend1") &&
           s.PedeEGrava(p2, "LiTend2") && s.PedeEGrava(p3, "LiTend3");
  }
  // Canal has no separate "ON": the period itself marks the study as on, so a refused answer
  // leaves the previous state untouched.
  if (e == "Canais")
    return s.PedeEGrava(
        PerguntaPeriodo("Entre com o período para traçar os canais de alta e baixa ou intervalos de acumulação no "
                        "gráfico.\r\n\r\nObs.: Períodos maiores geram canais de tendências de mais longo prazo, "
                        "enquanto períodos menores geram canais de tendências de mais curto prazo.",
                        "Período dos canais", "50"),
        "Canal");
  if (e == "GAP") return Grava("GAP", "ON"), true;
  if (e == "Topos e Fundos") {
    Grava("TopoFundo", "ON");
    return s.PedeEGrava(Decimal("Digite o número de períodos de referência.", "Topos e Fundos", "4", true), "TopFund");
  }
  if (e == "Calcular Ponto de Pivot") return Grava("Pivot", "ON"), true;
  // Compared through NomeDoEstudo because the list takes this entry's text from there too. The
  // suggested factors go through TextoNumero, so they appear in the same number format as the
  // stored answers.
  if (e == NomeDoEstudo("SAR")) {
    Grava("Parabolico", "ON");
    return s.PedeEGrava(Decimal("Digite o valor do passo do Fator de Aceleração dentro da tendência.",
                                "Fator de Aceleração", TextoNumero(0.02)),
                        "ParabolicoAFs") &&
           s.PedeEGrava(Decimal("Digite o valor Máximo do Fator de Aceleração.", "Fator de Aceleração",
                                TextoNumero(0.2)),
                        "ParabolicoAFm") &&
           s.PedeEGrava(Decimal("Aceita inserir a suavização criada pelo Quorvex?\r\n\r\nDigite 1 para Sim e 2 para "
                                "Não.",
                                "Suavização", "2"),
                        "ParabolicoSuave");
  }
  if (e == NomeDoEstudo("HiLo")) {
    Grava("HiLo", "ON");
    const std::string titulo(e);
    return s.PedeEGrava(PerguntaPeriodo("Digite o período do HiLo.", titulo, "3"), "HiLoP") &&
           s.PedeEGrava(Pergunta{"Opera apenas o rompimento da Máx/Mín da barra\r\nque gerou o sinal?\r\n\r\n1 = Não "
                                 "(padrão)\r\n2 = Sim",
                                 titulo, "1"},
                        "HiLoR");
  }
  if (e == NomeDoEstudo("Bollinger"))
    return s.PedeEGrava(PerguntaPeriodo("Digite o número de períodos para as Bandas de Bollinger.",
                                        "Período Bandas de Bollinger", "20"),
                        "BBoll");
  if (e == "Didi Index" || e == "Didi Index Exponencial") {
    const bool simples = e == "Didi Index";
    // At most one of the two Didi Index and the two envelopes opens.
    Grava(didi.s, simples ? "ON" : "");
    Grava(didi.e, simples ? "" : "ON");
    Grava("EnvMME", "");
    Grava("EnvMMS", "");
    // For window 1 the simple periods go to "1DidiIndex0PMM", "1DidiIndex0PMMb" and
    // "1DidiIndex0PMMc"; the exponential ones start with "1DidiIndex1PMME". EstadoEstudo rebuilds
    // the same names.
    const std::string base = simples ? didi.s + "PMM" : didi.e + "PMME";
    const char* tipo = simples ? "Simples" : "Exponencial";
    return s.PedeEGrava(PeriodoMedia(tipo, 1, "3"), base) && s.PedeEGrava(PeriodoMedia(tipo, 2, "8"), base + "b") &&
           s.PedeEGrava(PeriodoMedia(tipo, 3, "20"), base + "c");
  }
  if (e == "Envelope com Médias Móveis Exponenciais" || e == "Envelope com Médias Móveis Simples") {
    const bool exponencial = e == "Envelope com Médias Móveis Exponenciais";
    const std::string tipo = exponencial ? "Exponencial" : "Simples";
    const std::string tipos = exponencial ? "Exponenciais" : "Simples";
    // Pede is used without storing because both answers share one key. Nothing is written until
    // both are valid, so stopping at either prompt leaves the envelopes and the Didi Index as they
    // were.
    const std::optional<std::string> perc = s.Pede(Pergunta{
        "Digite o percentual de espaçamento das Médias Móveis " + tipos + " do Envelope.", "Envelope " + tipo, "10"});
    if (!perc) return false;
    const std::optional<std::string> periodo =
        s.Pede(PerguntaPeriodo("Digite o número de períodos para o cálculo da Média Móvel " + tipo + ".",
                               "Período da Média Móvel " + tipo, "21"));
    if (!periodo) return false;
    // A percentage of 10 and a period of 21 are stored as "10-21"; EstadoEstudo widens the dash
    // for display. The three writes after this one switch off the rivals.
    Grava(exponencial ? "EnvMME" : "EnvMMS", *perc + "-" + *periodo);
    Grava(didi.s, "");
    Grava(didi.e, "");
    Grava(exponencial ? "EnvMMS" : "EnvMME", "");
    return true;
  }
  if (e == NomeDoEstudo("MMVol"))
    return s.PedeEGrava(
        PerguntaPeriodo("Digite o número de períodos para o cálculo da Média Móvel Simples para Volume.",
                        "Período da Média Móvel Simples para Volume", "21"),
        "MMVol");
  if (const int i = NumeroDaMedia(e, kMME)) return s.PedeEGrava(PeriodoMedia("Exponencial", i, "21"), "MME" + std::to_string(i));
  if (const int i = NumeroDaMedia(e, kMMS)) return s.PedeEGrava(PeriodoMedia("Simples", i, "4"), "MMS" + std::to_string(i));
  return true;  // a separator or "Linha Móvel Pivot": nothing to store
}

// Empties what marks an entry as on. For the trend lines, tops and bottoms, SAR and Didi Index
// just the switch is emptied and the parameters stay stored; HiLo loses its two parameters as
// well. An entry that matches nothing here, such as a separator, changes no key.
void NaoInicia(std::string_view e, int NumJanela) {
  const ChavesDidi didi = Didi(NumJanela);
  struct Linha {
    std::string_view entrada;
    std::vector<std::string> chaves;
  };
  const Linha linhas[] = {
      {"Auto Análise", {"AutoAnal"}},
      {"Linhas de Tendência", {"LiTend"}},
      {"Canais", {"Canal"}},
      {"GAP", {"GAP"}},
      {"Topos e Fundos", {"TopoFundo"}},
      {"Calcular Ponto de Pivot", {"Pivot"}},
      {NomeDoEstudo("SAR"), {"Parabolico"}},
      {NomeDoEstudo("HiLo"), {"HiLo", "HiLoP", "HiLoR"}},
      {NomeDoEstudo("Bollinger"), {"BBoll"}},
      {"Didi Index", {didi.s}},
      {"Didi Index Exponencial", {didi.e}},
      {"Envelope com Médias Móveis Exponenciais", {"EnvMME"}},
      {"Envelope com Médias Móveis Simples", {"EnvMMS"}},
      {NomeDoEstudo("MMVol"), {"MMVol"}},
  };
  for (const Linha& l : linhas)
    if (l.entrada == e)
      for (const std::string& c : l.chaves) Grava(c, "");
  if (const int i = NumeroDaMedia(e, kMME)) Grava("MME" + std::to_string(i), "");
  if (const int i = NumeroDaMedia(e, kMMS)) Grava("MMS" + std::to_string(i), "");
}

}  // namespace

std::span<const std::string> ListaEstudosInicio() { return Lista(); }

// The reading side of Inicia: a new study needs its keys here in the same form. An entry that
// matches no branch comes back as not started, with no parameters.
EstadoEstudoInicio EstadoEstudo(std::string_view e, int NumJanela) {
  EstadoEstudoInicio r;
  auto ligado = [&](std::string_view chave) { return Le(chave) == "ON"; };
  // An empty value keeps its place: "2", "" and "2" give "2 -  - 2", so the position still tells
  // which parameter is which.
  auto junta = [](std::initializer_list<std::string> v) {
    std::string s;
    for (auto it = v.begin(); it != v.end(); ++it) s += (it == v.begin() ? "" : " - ") + *it;
    return s;
  };
  // For studies whose key holds the parameter: any text at all means on, and that text is what the
  // label shows.
  auto valor = [&](std::string_view chave) {
    std::string v = Le(chave);
    if (!v.empty()) r.iniciar = true, r.parametros = v;
  };
  const ChavesDidi didi = Didi(NumJanela);
  if (e == "Auto Análise") valor("AutoAnal");
  else if (e == "Linhas de Tendência") {
    if (ligado("LiTend")) r = {true, junta({Le("LiTend1"), Le("LiTend2"), Le("LiTend3")})};
  } else if (e == "Canais") valor("Canal");
  else if (e == "GAP") r.iniciar = ligado("GAP");
  else if (e == "Topos e Fundos") {
    if (ligado("TopoFundo")) r = {true, Le("TopFund")};
  } else if (e == "Calcular Ponto de Pivot") r.iniciar = ligado("Pivot");
  else if (e == NomeDoEstudo("SAR")) {
    if (ligado("Parabolico"))
      r = {true, junta({Le("ParabolicoAFs"), Le("ParabolicoAFm"), Le("ParabolicoSuave")})};
  } else if (e == NomeDoEstudo("HiLo")) {
    if (ligado("HiLo")) r = {true, junta({Le("HiLoP"), Le("HiLoR")})};
  } else if (e == NomeDoEstudo("Bollinger")) valor("BBoll");
  else if (e == "Didi Index") {
    if (ligado(didi.s)) r = {true, junta({Le(didi.s + "PMM"), Le(didi.s + "PMMb"), Le(didi.s + "PMMc")})};
  } else if (e == "Didi Index Exponencial") {
    if (ligado(didi.e)) r = {true, junta({Le(didi.e + "PMME"), Le(didi.e + "PMMEb"), Le(didi.e + "PMMEc")})};
  } else if (e == "Envelope com Médias Móveis Exponenciais" || e == "Envelope com Médias Móveis Simples") {
    valor(e == "Envelope com Médias Móveis Exponenciais" ? "EnvMME" : "EnvMMS");
    // Gives "10 - 21", the same text the label shows right after a save, when Sequencia joins the
    // two answers.
    r.parametros = Troca(r.parametros, "-", " - ");
  } else if (e == NomeDoEstudo("MMVol")) valor("MMVol");
  else if (const int i = NumeroDaMedia(e, kMME)) valor("MME" + std::to_string(i));
  else if (const int j = NumeroDaMedia(e, kMMS)) valor("MMS" + std::to_string(j));
  return r;
}

// The result tells how far the save got: no confirmation leaves all fields at their defaults, a
// stopped sequence has `confirmado` without `sucesso`, and a full run has both. With `iniciar`
// false the label text stays empty.
SalvaEstudoResultado SalvaEstudoInicio(std::string_view e, bool iniciar, int NumJanela, Dialogos& d,
                                      OpcoesAnaliseAutomatica& opcoes) {
  SalvaEstudoResultado r;
  if (d.Mensagem("Tem certeza que deseja salvar esta configuração?", "Pergunta", BotoesMsg::SimNao,
                 IconeMsg::Pergunta) != RespostaMsg::Sim)
    return r;
  r.confirmado = true;
  if (iniciar) {
    if (!Inicia(e, NumJanela, d, opcoes, r)) return r;
  } else {
    NaoInicia(e, NumJanela);
  }
  d.Mensagem("Configuração salva com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  r.sucesso = true;
  return r;
}

}  // namespace qv
