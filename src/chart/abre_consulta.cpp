#include "chart/abre_consulta.h"

#include "chart/campos_cotacao.h"
#include "common/embaralha.h"
#include "platform/numeros.h"
#include "data/con_db.h"

#include <cmath>

namespace qv {

namespace {

// The text of a column without a copy when it is stored as text.
void Atribui(std::string& destino, const Valor& v) {
  if (v.TipoValor() == Valor::Tipo::Texto)
    destino.assign(v.VisaoTexto());
  else if (v.EhNulo())
    destino.clear();
  else
    destino = v.Texto();
}

bool AbreBanco(BancoDados& banco, int modo, const std::string& simbolo) {
  const std::string caminho = ArquivoConsulta(modo, simbolo);
  if (caminho.empty()) return false;
  if (modo == 1) VerificaBanco(simbolo);
  return banco.Abre(caminho, false);
}

EventoCorporativo EventoDe(const Linha& l) {
  EventoCorporativo e;
  Atribui(e.Papel, l["Papel"]);
  Atribui(e.Data, l["Data"]);
  Atribui(e.Tipo, l["Tipo"]);
  Atribui(e.RazaoVol, l["RazaoVol"]);
  Atribui(e.Perc, l["Perc"]);
  Atribui(e.PrecoNovo, l["PrecoNovo"]);
  Atribui(e.Libera, l["Libera"]);
  return e;
}

}  // namespace

bool BancoEhPrincipal(const std::string& simbolo) {
  return simbolo.empty() || SimboloParaArquivo(simbolo) == "IBOV";
}

std::string ArquivoConsulta(int modo, const std::string& simbolo) {
  if (modo != 1) return CaminhoBanco(PapelBanco::BancoSuporte);
  if (BancoEhPrincipal(simbolo)) return CaminhoBanco(PapelBanco::BancoPrincipal);
  return CaminhoBanco(PapelBanco::BancoPapel, simbolo);
}

Resultado AbreConsulta(std::string_view sql, int modo, const std::string& simbolo, const Parametros& params) {
  BancoDados banco;
  if (!AbreBanco(banco, modo, simbolo)) return {};
  return banco.Consulta(sql, params);
}

bool PercorreConsulta(std::string_view sql, int modo, const std::string& simbolo, const Parametros& params,
                      const std::function<bool(const Linha&)>& fn) {
  BancoDados banco;
  if (!AbreBanco(banco, modo, simbolo)) return false;
  return banco.ParaCadaLinha(sql, params, fn);
}

std::optional<std::string> ConsultaDescricao(const std::string& papel) {
  const Resultado r = AbreConsulta("SELECT Descricao FROM tblPapel WHERE Papel = ?", 1, papel, {papel});
  if (r.Vazio()) return std::nullopt;
  return r[0].Texto("Descricao");
}

std::optional<std::string> ConsultaJanela753(const std::string& papel) {
  const Resultado r = AbreConsulta(
      "SELECT MIN(Data) AS Data FROM (SELECT Data FROM tblCot WHERE Papel = ? AND length(Data) = 8 "
      "ORDER BY Data DESC LIMIT 753)",
      1, papel, {papel});
  if (r.Vazio() || r[0]["Data"].EhNulo()) return std::nullopt;
  return r[0].Texto("Data");
}

std::optional<std::string> ConsultaUltimaDataIBOV() {
  const Resultado r = AbreConsulta(
      "SELECT Data FROM tblCot WHERE Abert IS NOT NULL AND length(Data) = 8 AND Papel = 'IBOV' "
      "ORDER BY Data DESC LIMIT 1",
      1, "");
  if (r.Vazio()) return std::nullopt;
  return r[0].Texto("Data");
}

std::optional<EventoCorporativo> ConsultaUltimoEvento(const std::string& papel) {
  const Resultado r = AbreConsulta("SELECT * FROM tblEX WHERE Papel = ? ORDER BY Libera DESC LIMIT 1", 1,
                                   papel, {papel});
  if (r.Vazio()) return std::nullopt;
  return EventoDe(r[0]);
}

std::optional<double> ConsultaDolarMaisRecente() {
  const Resultado r = AbreConsulta("SELECT Valor FROM tblDolar ORDER BY Data DESC LIMIT 1", 1, "");
  if (r.Vazio()) return std::nullopt;
  return NumeroGuardado(r[0].Texto("Valor"));
}

LinhasPrincipais ConsultaPrincipal(const std::string& papel, const std::string& simboloBanco, bool emDolar,
                                   const std::string& desde) {
  std::string sql = emDolar ? "SELECT c.Papel, c.Data, c.Abert, c.Max, c.Min, c.Fech, c.Reais, c.Vol, c.Neg, "
                              "d.Valor FROM tblCot c JOIN tblDolar d ON d.Data = c.Data"
                            : "SELECT c.Papel, c.Data, c.Abert, c.Max, c.Min, c.Fech, c.Reais, c.Vol, c.Neg "
                              "FROM tblCot c";
  sql += " WHERE c.Papel = ? AND c.Abert IS NOT NULL AND length(c.Data) = 8";
  Parametros params{papel};
  if (!desde.empty()) {
    sql += " AND c.Data >= ?";
    params.emplace_back(desde);
  }
  sql += " ORDER BY c.Data";

  LinhasPrincipais r;
  r.ok = PercorreConsulta(sql, 1, simboloBanco, params, [&](const Linha& l) {
    LinhaCotacao& c = r.linhas.emplace_back();
    Atribui(c.Papel, l[0]);
    Atribui(c.Data, l[1]);
    Atribui(c.Abert, l[2]);
    Atribui(c.Max, l[3]);
    Atribui(c.Min, l[4]);
    Atribui(c.Fech, l[5]);
    Atribui(c.Reais, l[6]);
    Atribui(c.Vol, l[7]);
    Atribui(c.Neg, l[8]);
    if (emDolar) Atribui(c.Valor, l[9]);
    return true;
  });
  if (!r.ok) r.linhas.clear();
  return r;
}

bool ConsultaPapelExiste(const std::string& papel, const std::string& simboloBanco) {
  return !AbreConsulta("SELECT Papel FROM tblPapel WHERE Papel = ?", 1, simboloBanco, {papel}).Vazio();
}

std::vector<EventoCorporativo> ConsultaEventos(const std::string& papel, const std::string& desde) {
  std::vector<EventoCorporativo> eventos;
  const Resultado r =
      AbreConsulta("SELECT * FROM tblEX WHERE Papel = ? AND Data >= ? ORDER BY Libera", 1, papel, {papel, desde});
  for (const auto& l : r) eventos.push_back(EventoDe(l));
  return eventos;
}

std::optional<double> ConsultaFechamentoDiario(const std::string& papel, int32_t dia) {
  const Resultado r = AbreConsulta("SELECT Fech FROM tblCot WHERE Papel = ? AND Data = ?", 1, papel,
                                   {papel, std::to_string(dia)});
  if (r.Vazio()) return std::nullopt;
  std::string texto = r[0].Texto("Fech");
  if (BancoEhPrincipal(papel) && texto != "V") texto = Desembaralha(texto);
  const auto v = NumeroGuardado(texto);
  if (!v || !(*v > 0)) return std::nullopt;
  return *v / 100;
}

}  // namespace qv
