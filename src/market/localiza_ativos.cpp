/*
 * Lists the kinds a user may pick, turns the picked entry into a filter text and searches tblPapel
 * with it. The "8" that FiltroDoTipo puts before an index name is what sends BuscaAtivos down the
 * members path, where names are sifted in memory and then queried with IN. Other filters become a
 * LIKE on the description. Both paths add their rows to the caller's list through Consulta.
 */
#include "market/localiza_ativos.h"

#include <algorithm>

#include "common/conversoes.h"
#include "market/ultimas_cotacoes.h"
#include "platform/banco_dados.h"

namespace qv {

std::vector<EntradaTipo> TiposLocalizador(const std::vector<std::string>& descricoes, std::string_view indices) {
  std::vector<EntradaTipo> lista{{"Todos", false}};
  for (const std::string& nome : ItensArroba(indices)) lista.push_back({nome, true});
  std::vector<std::string> tipos;
  for (const std::string& d : descricoes) {
    std::optional<std::string> t = TipoDaDescricao(d, true);
    if (!t) continue;
    // Renamed before the duplicate check, so the list compares final names. FiltroDoTipo undoes
    // this by its test for "Ações".
    if (*t == "LOTE PADRAO") *t = "Ações";
    if (std::find(tipos.begin(), tipos.end(), *t) == tipos.end()) tipos.push_back(*t);
  }
  for (const std::string& t : tipos)
    if (!t.empty()) lista.push_back({PrimeiraMaiuscula(t), false});
  return lista;
}

std::string FiltroDoTipo(const EntradaTipo& e) {
  if (e.texto == "Todos") return {};
  if (e.texto == "Pessoal") return "Pessoal";
  // An index "IBOV" gives "8IBOV", while a plain kind "Opcoes" gives "(OPCOES)", brackets
  // included, to be found inside the description.
  if (e.indice) return "8" + e.texto;
  if (e.texto == "Ações") return "(LOTE PADRAO)";
  return "(" + Maiusculas(e.texto) + ")";
}

std::string EscapaLike(std::string_view texto) {
  std::string s;
  for (char c : texto) {
    // The backslash is escaped as well, since the queries name it in their ESCAPE clause: "A_B"
    // becomes "A\_B".
    if (c == '%' || c == '_' || c == '\\') s += '\\';
    s += c;
  }
  return s;
}

namespace {

std::string PadraoDescricao(const std::string& descricao) {
  std::string p = "%";
  // Blanks turn into wildcards only after the escaping, so these "%" stay active while a typed one
  // is literal: "vale on" gives "%vale%on%".
  for (char c : EscapaLike(descricao)) p += c == ' ' ? std::string("%") : std::string(1, c);
  return p + "%";
}

bool Consulta(BancoDados& banco, const std::string& sql, const Parametros& params,
              std::vector<AtivoEncontrado>& achados) {
  return banco.ParaCadaLinhaTexto(sql, params, [&](std::span<const std::string_view> c) {
    // The indexes follow the column order of the SELECT in BuscaAtivos; change both together.
    achados.push_back({std::string(c[0]), std::string(c[1]), std::string(c[2])});
    return true;
  });
}

}  // namespace

// GCC 12 takes the std::string alternative of a query parameter built in
// place for a read of an uninitialised one, depending on what the compiler
// inlined beside it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
bool BuscaAtivos(BancoDados& banco, const std::string& codigo, const std::string& descricao,
                 const std::string& filtroTipo, std::string_view membros, std::vector<AtivoEncontrado>& achados) {
  const std::string base = "SELECT Papel, Descricao, Cotacao FROM tblPapel WHERE ";
  const std::string condDescricao = "Descricao LIKE ? ESCAPE '\\'";
  if (!filtroTipo.empty() && filtroTipo[0] == '8') {
    // Both sides are compared in capitals; an empty code keeps every member.
    const std::string procurado = Maiusculas(codigo);
    std::vector<std::string> mantidos;
    for (const std::string& m : ItensArroba(membros))
      if (procurado.empty() || Maiusculas(m).find(procurado) != std::string::npos) mantidos.push_back(m);
    // No member left is a search with no result, not a failure, and it avoids an empty IN list.
    if (mantidos.empty()) return true;
    // Members go in groups, well inside the database's limit of parameters.
    constexpr size_t kGrupo = 400;
    // 900 members make three queries of 400, 400 and 100 names, each with at most one more
    // parameter for the description.
    for (size_t i = 0; i < mantidos.size(); i += kGrupo) {
      const size_t fim = std::min(mantidos.size(), i + kGrupo);
      std::string sql = base + "Papel IN (";
      Parametros params;
      for (size_t k = i; k < fim; ++k) {
        sql += k == i ? "?" : ", ?";
        params.push_back(mantidos[k]);
      }
      sql += ")";
      if (!descricao.empty()) {
        sql += " AND " + condDescricao;
        params.push_back(PadraoDescricao(descricao));
      }
      if (!Consulta(banco, sql, params, achados)) return false;
    }
    return true;
  }
  std::string sql = base + "Descricao LIKE ? ESCAPE '\\'";
  // An empty filter gives "%%", which matches any description that is not NULL, so the code and
  // description alone narrow the search.
  Parametros params{"%" + EscapaLike(filtroTipo) + "%"};
  if (!codigo.empty()) {
    sql += " AND Papel LIKE ? ESCAPE '\\'";
    params.push_back("%" + EscapaLike(codigo) + "%");
  }
  if (!descricao.empty()) {
    sql += " AND " + condDescricao;
    params.push_back(PadraoDescricao(descricao));
  }
  return Consulta(banco, sql, params, achados);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace qv
