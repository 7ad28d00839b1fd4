/*
 * Reads and writes the broker, deposit and option tables behind the configuration tab. Typed text
 * goes through LeEscalado into a scaled integer that is stored as text, and LeValorGuardado reads
 * it back. Changes that first look at existing rows do both in one Transacao, and returning before
 * Confirma abandons them. The seven options are addressed by box index, which must mean the same
 * thing in the factor, decimals and column arrays, in TaxaDaOpcao and in ValoresOpcoes.
 */
#include "portfolio/configuracao_carteira.h"

#include <algorithm>

#include "platform/banco_dados.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/nomes_carteira.h"

namespace qv {

std::vector<CorretoraCadastrada> LeCorretorasCadastradas(BancoDados& banco) {
  std::vector<CorretoraCadastrada> v;
  // A stored fee that cannot be read as a number is listed as 0 instead of hiding the broker.
  for (const auto& l : banco.Consulta("SELECT Corretora, CorretReal, CorretPerc, Ativo FROM tblCorret"))
    v.push_back({l.Texto("Corretora"), LeValorGuardado(l.Texto("CorretReal")).value_or(0),
                 LeValorGuardado(l.Texto("CorretPerc")).value_or(0), ValorVerdadeiro(l["Ativo"])});
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
    return ChaveNomeCarteira(a.nome) < ChaveNomeCarteira(b.nome);
  });
  return v;
}

// The kind is picked in code through ValorVerdadeiro, not in the WHERE clause, because older files
// may hold other true values than 1.
bool LeLancamentos(BancoDados& banco, int64_t carteira, bool aplic, std::vector<LancamentoCadastrado>& lista) {
  lista.clear();
  const Resultado r = banco.Consulta("SELECT Data, Valor, Aplic FROM tblAplic WHERE Carteira = ? ORDER BY Data DESC",
                                     {carteira});
  if (!r.ok) return false;
  for (const auto& l : r) {
    // The kind is tested before the amount, so an unreadable withdrawal does not make the list of
    // deposits fail.
    if (ValorVerdadeiro(l["Aplic"]) != aplic) continue;
    const auto v = LeValorGuardado(l.Texto("Valor"));
    if (!v) return false;
    lista.push_back({l.Texto("Data"), *v});
  }
  return true;
}

std::optional<TaxasCarteira> CarregaOpcoesCarteira(BancoDados& banco) {
  const Resultado r = banco.Consulta("SELECT EmolDTopc, EmolNopc FROM tblOpcoes ORDER BY rowid LIMIT 1");
  if (!r.ok || r.Vazio()) return std::nullopt;
  // Only a fee that holds no number is replaced; a stored 0 is a number and stays. The results of
  // these updates are not checked, because LeTaxasCarteira gives the same defaults for an
  // unreadable fee.
  if (!LeValorGuardado(r[0].Texto("EmolDTopc")))
    banco.Executa("UPDATE tblOpcoes SET EmolDTopc = ?", {std::to_string(kEmolDTopcPadrao)});
  if (!LeValorGuardado(r[0].Texto("EmolNopc")))
    banco.Executa("UPDATE tblOpcoes SET EmolNopc = ?", {std::to_string(kEmolNopcPadrao)});
  return LeTaxasCarteira(banco);
}

bool SalvaCorretora(BancoDados& banco, const std::string& nome, const std::string& real, const std::string& perc) {
  // A typed "12,50" becomes 1250.
  const int64_t r = LeEscalado(real, kEscalaCentavos).value_or(0);
  const int64_t p = LeEscalado(perc, kEscalaCentavos).value_or(0);
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  std::optional<int64_t> linha;
  // Names are compared in code because NomesIguais ignores case and accents. The first match
  // supplies the rowid, and the update leaves the stored spelling of the name alone.
  for (const auto& l : banco.Consulta("SELECT rowid, Corretora FROM tblCorret"))
    if (NomesIguais(l.Texto("Corretora"), nome)) {
      linha = l[0].Inteiro();
      break;
    }
  const bool ok =
      linha ? banco.Executa("UPDATE tblCorret SET CorretReal = ?, CorretPerc = ?, Ativo = 1 WHERE rowid = ?",
                            {std::to_string(r), std::to_string(p), *linha})
            : banco.Executa("INSERT INTO tblCorret (Corretora, CorretReal, CorretPerc, Ativo) VALUES (?, ?, ?, 1)",
                            {nome, std::to_string(r), std::to_string(p)});
  return ok && t.Confirma();
}

FimLancamento GravaLancamento(BancoDados& banco, int64_t carteira, const std::string& data, bool aplic,
                              const std::string& valor, bool substitui) {
  // Read before the transaction begins, so invalid text never touches the database.
  const auto v = LeEscalado(valor, kEscalaCentavos);
  if (!v) return FimLancamento::ValorInvalido;
  Transacao t(banco);
  if (!t.Iniciada()) return FimLancamento::Falhou;
  const Valor existe = banco.ConsultaValor(
      "SELECT count(*) FROM tblAplic WHERE Carteira = ? AND Data = ? AND Aplic = ?", {carteira, data, aplic ? 1 : 0});
  if (existe.EhNulo()) return FimLancamento::Falhou;
  bool ok;
  if (existe.Inteiro() > 0) {
    // Nothing has been written yet at this point; the caller can repeat the call with substitui
    // set to replace the amount.
    if (!substitui) return FimLancamento::JaExiste;
    ok = banco.Executa("UPDATE tblAplic SET Valor = ? WHERE Carteira = ? AND Data = ? AND Aplic = ?",
                       {std::to_string(*v), carteira, data, aplic ? 1 : 0});
  } else {
    ok = banco.Executa("INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (?, ?, ?, ?)",
                       {carteira, data, std::to_string(*v), aplic ? 1 : 0});
  }
  return ok && t.Confirma() ? FimLancamento::Gravado : FimLancamento::Falhou;
}

bool RemoveLancamento(BancoDados& banco, int64_t carteira, const std::string& data, bool aplic) {
  // Alteradas is not consulted, so true does not prove that such an entry existed.
  return banco.Executa("DELETE FROM tblAplic WHERE Carteira = ? AND Data = ? AND Aplic = ?",
                       {carteira, data, aplic ? 1 : 0});
}

bool SalvaOpcoesCarteira(BancoDados& banco, const std::array<std::string, 7>& caixas) {
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  std::array<std::optional<int64_t>, 7> v;
  // The last argument selects halves to even: 0,00625 times 10000 is 62.5 and is stored as 62,
  // where GravaOpcaoCarteira stores 63.
  for (size_t i = 0; i < 7; ++i) v[i] = LeEscalado(caixas[i], kFatoresOpcoes[i], true);
  const Valor linhas = banco.ConsultaValor("SELECT count(*) FROM tblOpcoes");
  if (linhas.EhNulo()) return false;
  // The updates below need a row to land on, so an empty table first gets one.
  if (linhas.Inteiro() == 0 && !banco.Executa("INSERT INTO tblOpcoes DEFAULT VALUES")) return false;
  // A column name cannot be a bound parameter, so it is joined into the statement from the fixed
  // kColunasOpcoes; the value is still bound. Any failure abandons the columns already updated.
  for (size_t i = 0; i < 7; ++i)
    if (v[i] && !banco.Executa(std::string("UPDATE tblOpcoes SET ") + kColunasOpcoes[i] + " = ?",
                               {std::to_string(*v[i])}))
      return false;
  return t.Confirma();
}

FimStatus AlteraStatusCorretora(BancoDados& banco, const std::string& nome, bool inativar) {
  Transacao t(banco);
  if (!t.Iniciada()) return FimStatus::Falhou;
  const Resultado corretoras = banco.Consulta("SELECT rowid, Corretora, Ativo FROM tblCorret");
  if (!corretoras.ok) return FimStatus::Falhou;
  std::vector<int64_t> linhas;
  int ativas = 0;
  // One pass counts the active brokers of any name and collects every row whose name matches,
  // since several spellings can be the same broker.
  for (const auto& l : corretoras) {
    if (ValorVerdadeiro(l["Ativo"])) ++ativas;
    if (NomesIguais(l.Texto("Corretora"), nome)) linhas.push_back(l[0].Inteiro());
  }
  if (inativar) {
    const Resultado abertas = banco.Consulta("SELECT Corret, Fechado FROM tblCart");
    if (!abertas.ok) return FimStatus::Falhou;
    // Open operations of all portfolios are searched, because brokers are shared between them.
    // This comes before the count of active brokers, so EmUso wins when both refusals apply.
    for (const auto& l : abertas)
      if (!ValorVerdadeiro(l["Fechado"]) && NomesIguais(l.Texto("Corret"), nome)) return FimStatus::EmUso;
    if (ativas <= 1) return FimStatus::UnicaAtiva;
  }
  // With no matching row the loop does nothing and the result is still Feito.
  for (int64_t r : linhas)
    if (!banco.Executa(inativar ? "DELETE FROM tblCorret WHERE rowid = ?" : "UPDATE tblCorret SET Ativo = 1 WHERE rowid = ?",
                       {r}))
      return FimStatus::Falhou;
  return t.Confirma() ? FimStatus::Feito : FimStatus::Falhou;
}

bool ZeraCarteira(BancoDados& banco, int64_t carteira) {
  Transacao t(banco);
  // The chain stops at the first failure and so never reaches Confirma, which keeps entries and
  // operations from being cleared one without the other.
  return t.Iniciada() && banco.Executa("DELETE FROM tblAplic WHERE Carteira = ?", {carteira}) &&
         banco.Executa("DELETE FROM tblCart WHERE Carteira = ?", {carteira}) && t.Confirma();
}

std::optional<OpcaoGravada> GravaOpcaoCarteira(BancoDados& banco, int indice, const std::string& texto) {
  // The index must be 0 to 6; it is used on the arrays without a check.
  const size_t i = static_cast<size_t>(indice);
  const auto v = LeEscalado(texto, kFatoresOpcoes[i]);
  if (!v) return std::nullopt;
  OpcaoGravada g;
  g.valor = *v;
  // The text is made from the rounded number, so the box shows what is stored: "15,5" in box 4
  // becomes 1550 and is shown with two decimals.
  g.texto = TextoOpcao(indice, *v);
  // Without a row in tblOpcoes the update changes nothing and gravada is false, yet the value and
  // text are still returned.
  g.gravada = banco.Executa(std::string("UPDATE tblOpcoes SET ") + kColunasOpcoes[i] + " = ?", {std::to_string(*v)}) &&
              banco.Alteradas() > 0;
  return g;
}

// Returns a reference into t, so the caller can assign through it, but only while t lives. Any
// index outside 0 to 5 reaches LimiteIsencaoIR.
int64_t& TaxaDaOpcao(TaxasCarteira& t, int indice) {
  switch (indice) {
    case 0: return t.TaxaEmolDT;
    case 1: return t.TaxaEmolN;
    case 2: return t.TaxaEmolDTopc;
    case 3: return t.TaxaEmolNopc;
    case 4: return t.AliquotaIRDT;
    case 5: return t.AliquotaIRN;
    default: return t.LimiteIsencaoIR;
  }
}

std::string TextoOpcao(int indice, int64_t valor) {
  return FormataEscalado(valor, kFatoresOpcoes[static_cast<size_t>(indice)], kCasasOpcoes[static_cast<size_t>(indice)]);
}

// The order must follow the cases of TaxaDaOpcao, or a value would be formatted with another
// option's factor.
std::array<int64_t, 7> ValoresOpcoes(const TaxasCarteira& t) {
  return {t.TaxaEmolDT, t.TaxaEmolN, t.TaxaEmolDTopc, t.TaxaEmolNopc, t.AliquotaIRDT, t.AliquotaIRN, t.LimiteIsencaoIR};
}

}  // namespace qv
