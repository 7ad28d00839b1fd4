#include "agent/importa_cotacoes.h"

#include <algorithm>

namespace qv {
namespace {

constexpr const char* kGravaCot =
    "INSERT INTO tblCot (Papel, Data, Abert, Fech, Max, Min, Vol, Neg, Reais) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (Papel, Data) DO UPDATE SET Abert = excluded.Abert, Fech = excluded.Fech, Max = excluded.Max, "
    "Min = excluded.Min, Vol = excluded.Vol, Neg = excluded.Neg, Reais = excluded.Reais";
// Unchanged rows are not written again: most files bring the same names.
constexpr const char* kGravaPapel =
    "INSERT INTO tblPapel (Papel, Descricao, Venc, Cotacao) VALUES (?, ?, ?, ?) "
    "ON CONFLICT (Papel) DO UPDATE SET Descricao = excluded.Descricao, Venc = excluded.Venc, "
    "Cotacao = excluded.Cotacao WHERE Descricao IS NOT excluded.Descricao OR Venc IS NOT excluded.Venc OR "
    "Cotacao IS NOT excluded.Cotacao";
constexpr const char* kGravaDolar = "INSERT OR IGNORE INTO tblDolar (Data, Valor) VALUES (?, ?)";

// The keys the upserts rely on; a database of an older make may lack them.
bool GaranteChaves(BancoDados& banco) {
  return banco.Executa("CREATE UNIQUE INDEX IF NOT EXISTS idxCotPapelData ON tblCot (Papel, Data)") &&
         banco.Executa("CREATE UNIQUE INDEX IF NOT EXISTS idxPapel ON tblPapel (Papel)") &&
         banco.Executa("CREATE UNIQUE INDEX IF NOT EXISTS idxDolar ON tblDolar (Data)") &&
         // The rows without trades, which every import marks, found without
         // reading the whole table.
         banco.Executa("CREATE INDEX IF NOT EXISTS idxCotSemNeg ON tblCot (Neg) WHERE Neg IS NULL");
}

bool GravaPapel(BancoDados& banco, const std::string& papel, std::string descricao, const std::string& venc) {
  std::string cotacao;
  RegraAsterisco(descricao, cotacao);
  return banco.Executa(kGravaPapel, {papel, descricao, venc, cotacao});
}

}  // namespace

void RegraAsterisco(std::string& descricao, std::string& cotacao) {
  const bool milhar = descricao.find('*') != std::string::npos;
  cotacao = milhar ? "1000" : "1";
  std::replace(descricao.begin(), descricao.end(), '*', '.');
}

bool MarcaSemNegocios(BancoDados& banco) {
  return banco.Executa("UPDATE tblCot SET Vol = 'V', Neg = 'V', Reais = 'V' WHERE Neg IS NULL");
}

ResultadoImportacao ImportaCotBdi(BancoDados& banco, std::string_view conteudo, const std::string& item) {
  ResultadoImportacao r;
  if (!banco.Aberto()) {
    r.erro = "banco de dados fechado";
    return r;
  }
  // A day touches pages all over the quote table and its key: kept in
  // memory across the year's files instead of read back at every file.
  banco.ExecutaIgnorandoErro("PRAGMA cache_size = -65536");
  // In WAL mode a commit then waits for no disk flush; a power cut can only
  // lose whole files at the end, which stay unrecorded and come again.
  banco.ExecutaIgnorandoErro("PRAGMA synchronous = NORMAL");
  banco.ExecutaIgnorandoErro("PRAGMA wal_autocheckpoint = 8192");
  if (!GaranteChaves(banco)) {
    r.erro = "chaves das tabelas: " + banco.UltimoErro();
    return r;
  }
  Transacao t(banco);
  if (!t.Iniciada()) {
    r.erro = "transação: " + banco.UltimoErro();
    return r;
  }
  LeitorCotBdi leitor(conteudo);
  LinhaCotBdi l;
  DefeitoCotBdi d;
  std::string ultimoVenc;
  for (;;) {
    const LeitorCotBdi::Passo passo = leitor.Proximo(l, d);
    if (passo == LeitorCotBdi::Passo::Fim) break;
    if (passo == LeitorCotBdi::Passo::Defeito) {
      r.defeitos.push_back(d);
      continue;
    }
    bool ok;
    if (l.tipo == TipoLinhaCotBdi::Dolar) {
      ok = banco.Executa(kGravaDolar, {l.data, l.valorDolar}) && GravaPapel(banco, "DOLAR", l.data, ultimoVenc);
    } else {
      ok = banco.Executa(kGravaCot, {l.papel, l.data, l.abert, l.fech, l.max, l.min, l.vol, l.neg, l.reais}) &&
           GravaPapel(banco, l.papel, l.descricao, l.venc);
      ultimoVenc = l.venc;
    }
    if (!ok) {
      r.erro = "gravação: " + banco.UltimoErro();
      return r;  // rolled back: no half-imported file
    }
    ++r.registros;
  }
  if (banco.ConsultaValor("SELECT 1 FROM tblDatas WHERE Data = ?", {item}).EhNulo() &&
      !banco.Executa("INSERT INTO tblDatas (Data) VALUES (?)", {item})) {
    r.erro = "registro do arquivo: " + banco.UltimoErro();
    return r;
  }
  if (!MarcaSemNegocios(banco) || !t.Confirma()) {
    r.erro = "confirmação: " + banco.UltimoErro();
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace qv
