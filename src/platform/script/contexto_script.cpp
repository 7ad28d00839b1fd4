#include "platform/script/contexto_script.h"

#include <array>
#include <cmath>
#include <list>
#include <mutex>
#include <new>
#include <unordered_map>

#include "platform/script/analisador_script.h"
#include "platform/script/embutidas_script.h"
#include "platform/script/maquina_script.h"

namespace qv {
namespace {

namespace E = erro_script;

void CopiaErro(const ErroCompilacaoScript& e, ResultadoScript& r) {
  r.ok = false;
  r.erro = e.numero;
  r.descricao = e.descricao;
  r.linha = e.linha;
}

ResultadoScript Conclui(MaquinaScript& m, bool ok, ValorScript valor) {
  ResultadoScript r;
  if (ok) {
    r.ok = true;
    r.valor = valor.EReferencia() ? *valor.Alvo() : std::move(valor);
    return r;
  }
  r.erro = m.erro;
  r.descricao = m.descricao;
  r.interrompido = m.fatal;
  return r;
}

ResultadoScript SemMemoria() {
  ResultadoScript r;
  r.erro = E::kMemoria;
  r.descricao = DescricaoErroScript(E::kMemoria);
  return r;
}

// ---- numeric form of a formula ----

bool GeraNumerico(const ProgramaScript& p, int32_t no, std::vector<InstrNumerica>& code, int prof,
                  int& maximo);

// One binary operation whose left operand is already on the stack.
bool GeraOperacao(const ProgramaScript& p, const NoScript& n, std::vector<InstrNumerica>& code,
                  int prof, int& maximo) {
  OpNumerica op;
  switch (n.op) {
    case OpScript::Soma: op = OpNumerica::Soma; break;
    case OpScript::Subtrai: op = OpNumerica::Subtrai; break;
    case OpScript::Multiplica: op = OpNumerica::Multiplica; break;
    case OpScript::Divide: op = OpNumerica::Divide; break;
    case OpScript::Potencia: op = OpNumerica::Potencia; break;
    case OpScript::DivideInteiro: op = OpNumerica::DivideInteiro; break;
    case OpScript::Resto: op = OpNumerica::Resto; break;
    case OpScript::Igual: op = OpNumerica::Igual; break;
    case OpScript::Diferente: op = OpNumerica::Diferente; break;
    case OpScript::Menor: op = OpNumerica::Menor; break;
    case OpScript::Maior: op = OpNumerica::Maior; break;
    case OpScript::MenorIgual: op = OpNumerica::MenorIgual; break;
    case OpScript::MaiorIgual: op = OpNumerica::MaiorIgual; break;
    default: return false;
  }
  // A constant or a slot on the right is read by the operation itself.
  int32_t direito = n.c;
  while (p.nos[static_cast<size_t>(direito)].tipo == TipoNoScript::Parenteses)
    direito = p.nos[static_cast<size_t>(direito)].b;
  const NoScript& d = p.nos[static_cast<size_t>(direito)];
  std::vector<InstrNumerica> folha;
  int maxFolha = 0;
  if ((d.tipo == TipoNoScript::Constante || d.tipo == TipoNoScript::Local) &&
      GeraNumerico(p, direito, folha, 0, maxFolha) && folha.size() == 1 &&
      (folha[0].op == OpNumerica::Constante || folha[0].op == OpNumerica::Slot)) {
    InstrNumerica i{op, folha[0].slot, folha[0].k};
    i.operando = folha[0].op == OpNumerica::Constante ? 1 : 2;
    code.push_back(i);
    return true;
  }
  if (!GeraNumerico(p, n.c, code, prof + 1, maximo)) return false;
  code.push_back({op, 0, 0});
  return true;
}

bool GeraNumerico(const ProgramaScript& p, int32_t no, std::vector<InstrNumerica>& code, int prof,
                  int& maximo) {
  if (prof >= 60) return false;
  if (prof + 1 > maximo) maximo = prof + 1;
  const NoScript& n = p.nos[static_cast<size_t>(no)];
  switch (n.tipo) {
    case TipoNoScript::Constante: {
      const ValorScript& v = p.constantes[static_cast<size_t>(n.a)];
      const auto t = v.Tipo();
      if (t != TipoValorScript::Inteiro && t != TipoValorScript::Longo &&
          t != TipoValorScript::Duplo && t != TipoValorScript::Booleano)
        return false;
      code.push_back({OpNumerica::Constante, 0, v.NumeroBruto()});
      return true;
    }
    case TipoNoScript::Local:
      if (n.c != 0 || n.a >= p.nSlots) return false;
      code.push_back({OpNumerica::Slot, n.a, 0});
      return true;
    case TipoNoScript::Parenteses: return GeraNumerico(p, n.b, code, prof, maximo);
    case TipoNoScript::Unario:
      if (n.op == OpScript::Positivo) return GeraNumerico(p, n.b, code, prof, maximo);
      if (n.op != OpScript::Negativo || !GeraNumerico(p, n.b, code, prof, maximo)) return false;
      code.push_back({OpNumerica::Negativo, 0, 0});
      return true;
    case TipoNoScript::Binario: {
      // A chain "a + 1 + 1 ..." leans left as deep as it is long: its left
      // operands are walked in a loop, and only the right ones (bounded by
      // the parser's nesting) recurse.
      std::vector<int32_t> cadeia;
      int32_t folha = no;
      while (p.nos[static_cast<size_t>(folha)].tipo == TipoNoScript::Binario) {
        cadeia.push_back(folha);
        folha = p.nos[static_cast<size_t>(folha)].b;
      }
      if (!GeraNumerico(p, folha, code, prof, maximo)) return false;
      for (size_t k = cadeia.size(); k-- > 0;)
        if (!GeraOperacao(p, p.nos[static_cast<size_t>(cadeia[k])], code, prof, maximo)) return false;
      return true;
    }
    case TipoNoScript::Livre: {
      const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
      if (n.c != 1 || nome.embutida < 0) return false;
      OpNumerica op;
      switch (static_cast<EmbutidaScript>(nome.embutida)) {
        case EmbutidaScript::Abs: op = OpNumerica::Abs; break;
        case EmbutidaScript::Sqr: op = OpNumerica::Sqr; break;
        case EmbutidaScript::Int: op = OpNumerica::Int; break;
        case EmbutidaScript::Fix: op = OpNumerica::Fix; break;
        case EmbutidaScript::Sgn: op = OpNumerica::Sgn; break;
        case EmbutidaScript::Exp: op = OpNumerica::Exp; break;
        case EmbutidaScript::Log: op = OpNumerica::Log; break;
        case EmbutidaScript::Sin: op = OpNumerica::Sin; break;
        case EmbutidaScript::Cos: op = OpNumerica::Cos; break;
        case EmbutidaScript::Tan: op = OpNumerica::Tan; break;
        case EmbutidaScript::Atn: op = OpNumerica::Atn; break;
        default: return false;
      }
      if (!GeraNumerico(p, p.listas[static_cast<size_t>(n.b)], code, prof, maximo)) return false;
      code.push_back({op, 0, 0});
      return true;
    }
    default: return false;
  }
}

// The numeric form applies to a body that is, after any "On Error Resume
// Next", the single assignment of an expression to Func.
void CompilaNumerico(ProgramaScript& p) {
  const FuncaoScript& f = p.funcoes[0];
  const InstrScript* unica = nullptr;
  for (const int32_t i : f.corpo) {
    const InstrScript& instr = p.instrs[static_cast<size_t>(i)];
    if (instr.tipo == TipoInstrScript::ErroRetoma && !unica) continue;
    if (unica || instr.tipo != TipoInstrScript::Atribui) return;
    unica = &instr;
  }
  if (!unica) return;
  const NoScript& alvo = p.nos[static_cast<size_t>(unica->alvo)];
  if (alvo.tipo != TipoNoScript::Local || alvo.a != f.slotRetorno || alvo.c != 0) return;
  std::vector<InstrNumerica> code;
  int maximo = 0;
  if (!GeraNumerico(p, unica->expr, code, 0, maximo)) return;
  p.numerico = std::move(code);
  p.pilhaNumerica = maximo;
}

bool Inteiro32(double x) { return x >= -2147483648.0 && x <= 2147483647.0; }

// False whenever the language would not give exactly this double (an error,
// an overflow): the caller then runs the general interpreter. A non-finite
// value propagates to the result through every operation except those that
// could hide it (a division by it, a comparison, Sgn, Atn...), which check
// their operands.
bool ExecutaNumerico(const ProgramaScript& p, const double* slots, double& saida) {
  double pilha[64];
  int sp = 0;
  const InstrNumerica* i = p.numerico.data();
  const InstrNumerica* const fim = i + p.numerico.size();
  // The right operand of a binary operation; `a` is then the top of the stack.
#define QV_DIREITO(b)                                                             \
  const double b = i->operando == 0 ? pilha[--sp] : i->operando == 1 ? i->k : slots[i->slot]; \
  double& a = pilha[sp - 1]
#define QV_COMPARA(expr)                                                          \
  {                                                                               \
    QV_DIREITO(b);                                                                \
    if (!std::isfinite(a) || !std::isfinite(b)) return false;                    \
    a = (expr) ? -1 : 0;                                                          \
    break;                                                                        \
  }
  for (; i != fim; ++i) {
    switch (i->op) {
      case OpNumerica::Constante: pilha[sp++] = i->k; break;
      case OpNumerica::Slot: pilha[sp++] = slots[i->slot]; break;
      case OpNumerica::Negativo: pilha[sp - 1] = -pilha[sp - 1]; break;
      case OpNumerica::Abs: pilha[sp - 1] = std::fabs(pilha[sp - 1]); break;
      case OpNumerica::Int: pilha[sp - 1] = std::floor(pilha[sp - 1]); break;
      case OpNumerica::Fix: pilha[sp - 1] = std::trunc(pilha[sp - 1]); break;
      case OpNumerica::Sgn: {
        const double x = pilha[sp - 1];
        if (!std::isfinite(x)) return false;
        pilha[sp - 1] = x > 0 ? 1 : x < 0 ? -1 : 0;
        break;
      }
      case OpNumerica::Sqr:
        if (!(pilha[sp - 1] >= 0)) return false;
        pilha[sp - 1] = std::sqrt(pilha[sp - 1]);
        break;
      case OpNumerica::Log:
        if (!(pilha[sp - 1] > 0)) return false;
        pilha[sp - 1] = std::log(pilha[sp - 1]);
        break;
      case OpNumerica::Exp:
      case OpNumerica::Sin:
      case OpNumerica::Cos:
      case OpNumerica::Tan:
      case OpNumerica::Atn: {
        const double x = pilha[sp - 1];
        if (!std::isfinite(x)) return false;
        pilha[sp - 1] = i->op == OpNumerica::Exp   ? std::exp(x)
                        : i->op == OpNumerica::Sin ? std::sin(x)
                        : i->op == OpNumerica::Cos ? std::cos(x)
                        : i->op == OpNumerica::Tan ? std::tan(x)
                                                   : std::atan(x);
        break;
      }
      case OpNumerica::Soma: {
        QV_DIREITO(b);
        a += b;
        break;
      }
      case OpNumerica::Subtrai: {
        QV_DIREITO(b);
        a -= b;
        break;
      }
      case OpNumerica::Multiplica: {
        QV_DIREITO(b);
        a *= b;
        break;
      }
      case OpNumerica::Divide: {
        QV_DIREITO(b);
        if (b == 0 || !std::isfinite(b)) return false;
        a /= b;
        break;
      }
      case OpNumerica::Potencia: {
        QV_DIREITO(b);
        if ((a == 0 && b < 0) || !std::isfinite(a) || !std::isfinite(b)) return false;
        a = std::pow(a, b);
        if (!std::isfinite(a)) return false;
        break;
      }
      case OpNumerica::DivideInteiro:
      case OpNumerica::Resto: {
        QV_DIREITO(b);
        const double x = std::nearbyint(a), y = std::nearbyint(b);
        if (!Inteiro32(x) || !Inteiro32(y) || y == 0) return false;
        double r = i->op == OpNumerica::Resto ? std::fmod(x, y) : std::trunc(x / y);
        if (r == 0) r = 0;  // no negative zero from an integer operation
        if (!Inteiro32(r)) return false;
        a = r;
        break;
      }
      case OpNumerica::Igual: QV_COMPARA(a == b)
      case OpNumerica::Diferente: QV_COMPARA(a != b)
      case OpNumerica::Menor: QV_COMPARA(a < b)
      case OpNumerica::Maior: QV_COMPARA(a > b)
      case OpNumerica::MenorIgual: QV_COMPARA(a <= b)
      case OpNumerica::MaiorIgual: QV_COMPARA(a >= b)
    }
  }
#undef QV_DIREITO
#undef QV_COMPARA
  if (sp != 1 || !std::isfinite(pilha[0])) return false;
  saida = pilha[0];
  return true;
}

}  // namespace

// ---- cache ----

struct CacheScript::Dados {
  struct Entrada {
    std::string texto;
    std::shared_ptr<const ProgramaScript> programa;
  };
  struct Modo {
    std::list<Entrada> ordem;  // most recent first
    std::unordered_map<std::string_view, std::list<Entrada>::iterator> indice;
  };
  size_t capacidade;
  std::array<Modo, 2> modos;
  // Hashes of texts compiled once: a text enters the cache on its second
  // compilation only.
  std::array<uint64_t, 4096> vistos{};
  mutable std::mutex mutex;
};

CacheScript::CacheScript(size_t capacidade) : dados_(std::make_unique<Dados>()) {
  dados_->capacidade = capacidade == 0 ? 1 : capacidade;
}

CacheScript::~CacheScript() = default;

size_t CacheScript::Tamanho() const {
  std::lock_guard trava(dados_->mutex);
  return dados_->modos[0].ordem.size() + dados_->modos[1].ordem.size();
}

std::shared_ptr<const ProgramaScript> CacheScript::Compila(std::string_view texto, int modo,
                                                           ResultadoScript& erro) {
  Dados& d = *dados_;
  Dados::Modo& m = d.modos[modo == 1 ? 1 : 0];
  const uint64_t h = std::hash<std::string_view>{}(texto);
  bool guarda = false;
  {
    std::lock_guard trava(d.mutex);
    auto it = m.indice.find(texto);
    if (it != m.indice.end()) {
      m.ordem.splice(m.ordem.begin(), m.ordem, it->second);
      return it->second->programa;
    }
    uint64_t& visto = d.vistos[(h ^ static_cast<uint64_t>(modo)) & (d.vistos.size() - 1)];
    guarda = visto == h;
    visto = h;
  }
  ErroCompilacaoScript e;
  auto p = modo == 1 ? CompilaExpressaoScript(texto, e) : CompilaModuloScript(texto, e);
  if (!p) {
    CopiaErro(e, erro);
    return nullptr;
  }
  if (guarda) {
    std::lock_guard trava(d.mutex);
    if (!m.indice.count(texto)) {
      m.ordem.push_front({std::string(texto), p});
      m.indice.emplace(m.ordem.front().texto, m.ordem.begin());
      if (m.ordem.size() > d.capacidade) {
        m.indice.erase(m.ordem.back().texto);
        m.ordem.pop_back();
      }
    }
  }
  return p;
}

// ---- formulas with slots ----

std::shared_ptr<const FormulaScript> FormulaScript::Compila(std::string_view texto,
                                                            std::vector<std::string> nomes,
                                                            ResultadoScript* erro) {
  try {
    // A line is either an expression or a body that assigns Func.
    std::string corpo;
    if (MaiusculasScript(texto).find("FUNC =") == std::string::npos) {
      corpo = "Func = ";
      corpo += texto;
    } else {
      corpo = texto;
    }
    ErroCompilacaoScript e;
    auto p = CompilaCorpoFormulaScript(corpo, nomes, e);
    if (!p) {
      if (erro) CopiaErro(e, *erro);
      return nullptr;
    }
    auto editavel = std::const_pointer_cast<ProgramaScript>(p);
    CompilaNumerico(*editavel);
    auto f = std::shared_ptr<FormulaScript>(new FormulaScript());
    f->programa_ = std::move(p);
    f->nomes_ = std::move(nomes);
    if (erro) {
      *erro = ResultadoScript();
      erro->ok = true;
    }
    return f;
  } catch (...) {
    if (erro) *erro = SemMemoria();
    return nullptr;
  }
}

int FormulaScript::Slot(std::string_view nome) const {
  const std::string m = MaiusculasScript(nome);
  for (size_t i = 0; i < nomes_.size(); ++i)
    if (MaiusculasScript(nomes_[i]) == m) return static_cast<int>(i);
  return -1;
}

bool FormulaScript::Numerica() const { return !programa_->numerico.empty(); }

// ---- context ----

ContextoScript::ContextoScript(const Relogio& relogio, std::shared_ptr<CacheScript> cache)
    : estado_(std::make_unique<Estado>()) {
  estado_->relogio = &relogio;
  estado_->cache = cache ? std::move(cache) : std::make_shared<CacheScript>();
}

ContextoScript::~ContextoScript() = default;

ResultadoScript ContextoScript::AdicionaCodigo(std::string_view codigo) {
  try {
    ResultadoScript r;
    auto p = estado_->cache->Compila(codigo, 0, r);
    if (!p) return r;
    MaquinaScript m(*estado_);
    const bool ok = m.ExecutaModulo(p, nullptr);
    return Conclui(m, ok, ValorScript());
  } catch (...) {
    return SemMemoria();
  }
}

ResultadoScript ContextoScript::Executa(std::string_view nome,
                                        std::span<const ValorScript> argumentos) {
  try {
    const std::string m = MaiusculasScript(nome);
    GlobalScript* g = estado_->globais.Busca(m, HashNomeScript(m));
    MaquinaScript maq(*estado_);
    if (!g || g->funcao < 0) {
      maq.Falha(E::kTiposIncompativeis);
      return Conclui(maq, false, ValorScript());
    }
    const std::shared_ptr<const ProgramaScript> fp = g->programa;
    ValorScript saida;
    const bool ok = maq.ChamaUsuario(*fp, fp->funcoes[static_cast<size_t>(g->funcao)],
                                     argumentos.data(), static_cast<int>(argumentos.size()),
                                     nullptr, saida);
    return Conclui(maq, ok, std::move(saida));
  } catch (...) {
    return SemMemoria();
  }
}

ResultadoScript ContextoScript::Avalia(std::string_view expressao) {
  try {
    ResultadoScript r;
    auto p = estado_->cache->Compila(expressao, 1, r);
    if (!p) return r;
    MaquinaScript m(*estado_);
    QuadroScript q;
    q.programa = p.get();
    ValorScript saida;
    const bool ok = m.Avalia(*p, p->raiz, q, saida);
    return Conclui(m, ok, std::move(saida));
  } catch (...) {
    return SemMemoria();
  }
}

ResultadoScript ContextoScript::AvaliaFormula(const FormulaScript& formula,
                                              std::span<const ValorScript> valores) {
  try {
    const ProgramaScript& p = formula.Programa();
    const FuncaoScript& f = p.funcoes[0];
    MaquinaScript m(*estado_);
    if (valores.size() != static_cast<size_t>(p.nSlots)) {
      m.Falha(E::kArgumentos);
      return Conclui(m, false, ValorScript());
    }
    constexpr int kFixos = 16;
    ValorScript fixos[kFixos];
    std::unique_ptr<ValorScript[]> extra;
    ValorScript* locais = fixos;
    if (f.nLocais > kFixos) {
      extra = std::make_unique<ValorScript[]>(static_cast<size_t>(f.nLocais));
      locais = extra.get();
    }
    for (size_t k = 0; k < valores.size(); ++k) locais[k] = CopiaParaAtribuicao(valores[k]);
    QuadroScript q;
    q.locais = locais;
    q.funcao = &f;
    q.programa = &p;
    ++m.chamadas;
    const bool ok = m.Bloco(p, f.corpo, q) != FluxoScript::Falha;
    --m.chamadas;
    return Conclui(m, ok, ok ? std::move(locais[f.slotRetorno]) : ValorScript());
  } catch (...) {
    return SemMemoria();
  }
}

bool ContextoScript::AvaliaFormulaNumero(const FormulaScript& formula,
                                         std::span<const double> valores, double& saida) {
  const ProgramaScript& p = formula.Programa();
  if (valores.size() != static_cast<size_t>(p.nSlots)) return false;
  if (!p.numerico.empty() && estado_->sombreiaEmbutidas == 0 &&
      ExecutaNumerico(p, valores.data(), saida))
    return true;
  try {
    std::vector<ValorScript> v;
    v.reserve(valores.size());
    for (double d : valores) v.push_back(ValorScript::Duplo(d));
    const ResultadoScript r = AvaliaFormula(formula, v);
    if (!r.ok) return false;
    return ConverteParaDuplo(r.valor, saida) == 0;
  } catch (...) {
    return false;
  }
}

bool ContextoScript::ExisteNome(std::string_view nome) const {
  const std::string m = MaiusculasScript(nome);
  return estado_->globais.Busca(m, HashNomeScript(m)) != nullptr;
}

void ContextoScript::Limpa() {
  estado_->globais.Limpa();
  estado_->sombreiaEmbutidas = 0;
  estado_->errNumero = 0;
  estado_->errDescricao.clear();
  estado_->errOrigem.clear();
}

void ContextoScript::DefineCaixaMensagem(
    std::function<int(const std::string&, int, const std::string&)> caixa) {
  estado_->caixa = std::move(caixa);
}

void ContextoScript::DefineLimitePassos(int64_t passos) {
  estado_->limitePassos = std::clamp<int64_t>(passos, 1, kLimitePassosScript);
}

void ContextoScript::DefinePrazo(std::chrono::steady_clock::time_point prazo) {
  estado_->temPrazo = true;
  estado_->prazo = prazo;
  estado_->prazoEsgotado = false;
}

void ContextoScript::LimpaPrazo() {
  estado_->temPrazo = false;
  estado_->prazoEsgotado = false;
}

bool ContextoScript::PrazoEsgotado() const { return estado_->temPrazo && estado_->prazoEsgotado; }

}  // namespace qv
