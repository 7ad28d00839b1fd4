#include "platform/arquivo_zip.h"
#include "platform/descritor.h"

#include "platform/codec_ansi.h"
#include "platform/temporarios.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace qv {
namespace {

// Case folding of one Windows-1252 byte, as the Windows file name match does
// for the letters of that code page.
unsigned char Dobra(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);  // š œ ž
  if (c == 0xFF) return 0x9F;                                                             // ÿ
  return c;
}

bool ComponentePerigoso(std::string_view nome, std::string& motivo) {
  if (nome.empty()) {
    motivo = "nome vazio";
    return true;
  }
  for (unsigned char c : nome)
    if (c < 0x20 || c == 0x7F) {
      motivo = "nome com caractere de controle";
      return true;
    }
  if (nome.front() == '/' || nome.front() == '\\') {
    motivo = "caminho absoluto";
    return true;
  }
  if (nome.size() >= 2 && nome[1] == ':' &&
      ((nome[0] >= 'A' && nome[0] <= 'Z') || (nome[0] >= 'a' && nome[0] <= 'z'))) {
    motivo = "caminho com letra de unidade";
    return true;
  }
  size_t inicio = 0;
  while (inicio <= nome.size()) {
    size_t fim = nome.find_first_of("/\\", inicio);
    if (fim == std::string_view::npos) fim = nome.size();
    if (nome.substr(inicio, fim - inicio) == "..") {
      motivo = "caminho com \"..\"";
      return true;
    }
    inicio = fim + 1;
  }
  return false;
}

// The member's file name without folders; "\" counts as a separator too,
// since archives made on Windows may use it.
std::string NomeSemPasta(const std::string& nome) {
  const size_t barra = nome.find_last_of("/\\");
  return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

std::string TextoErroZip(int codigo) {
  if (codigo == ZIP_ER_NOENT) return "arquivo não encontrado";
  if (codigo == ZIP_ER_NOZIP) return "não é um arquivo zip";
  if (codigo == ZIP_ER_INCONS) return "arquivo zip danificado";
  zip_error_t erro;
  zip_error_init_with_code(&erro, codigo);
  std::string texto = zip_error_strerror(&erro);
  zip_error_fini(&erro);
  return texto;
}

struct Extracao {
  zip_t* za;
  const std::string& pasta;
  const LimitesZip& limites;
  uint64_t total = 0;
  bool gravouAlgo = false;

  // Writes one member through a temporary file; an empty return is success,
  // otherwise the reason for refusing it.
  std::string Extrai(zip_uint64_t indice, const std::string& base, const zip_stat_t& st) {
    if (st.valid & ZIP_STAT_SIZE) {
      if (st.size > limites.maximoPorMembro) return "tamanho acima do limite por membro";
      if (st.size > limites.maximoTotal - std::min(total, limites.maximoTotal))
        return "tamanho total acima do limite";
    }
    zip_file_t* zf = zip_fopen_index(za, indice, 0);
    if (!zf) return std::string("não foi possível ler: ") + zip_strerror(za);

    const std::string temporario = NomeTemporario(pasta + "/" + base);
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      zip_fclose(zf);
      return std::string("falha ao gravar: ") + std::strerror(errno);
    }
    std::string motivo;
    uint64_t gravados = 0;
    static thread_local char bloco[1 << 16];
    for (;;) {
      const zip_int64_t lidos = zip_fread(zf, bloco, sizeof bloco);
      if (lidos == 0) break;
      if (lidos < 0) {
        motivo = std::string("conteúdo danificado: ") + zip_file_strerror(zf);
        break;
      }
      gravados += static_cast<uint64_t>(lidos);
      if (gravados > limites.maximoPorMembro) {
        motivo = "tamanho acima do limite por membro";
        break;
      }
      if (total + gravados > limites.maximoTotal) {
        motivo = "tamanho total acima do limite";
        break;
      }
      if (!GravaTudo(fd, bloco, static_cast<size_t>(lidos))) {
        motivo = std::string("falha ao gravar: ") + std::strerror(errno);
        break;
      }
    }
    zip_fclose(zf);
    // The check sum covers the bytes but not the size the headers claim.
    if (motivo.empty() && (st.valid & ZIP_STAT_SIZE) && gravados != st.size)
      motivo = "conteúdo danificado: tamanho diferente do declarado";
    if (motivo.empty()) {
      if (st.valid & ZIP_STAT_MTIME) {
        const struct timespec tempos[2] = {{0, UTIME_NOW}, {st.mtime, 0}};
        ::futimens(fd, tempos);
      }
      if (::fsync(fd) != 0) motivo = std::string("falha ao gravar: ") + std::strerror(errno);
    }
    ::close(fd);
    // rename replaces whatever has the name, a symbolic link included, and
    // never writes through it.
    if (motivo.empty() && ::rename(temporario.c_str(), (pasta + "/" + base).c_str()) != 0)
      motivo = std::string("falha ao gravar: ") + std::strerror(errno);
    if (!motivo.empty()) {
      ::unlink(temporario.c_str());
      return motivo;
    }
    total += gravados;
    gravouAlgo = true;
    return {};
  }
};

}  // namespace

bool CombinaMascara(const std::string& nome, const std::string& mascara) {
  if (mascara == "*.*" || mascara == "*") return true;
  const std::string n = TextoParaAnsi(nome);
  const std::string m = TextoParaAnsi(mascara);
  // Greedy match with one back-track point: linear in practice, never
  // exponential whatever the mask.
  size_t i = 0, j = 0, estrela = std::string::npos, retorno = 0;
  while (i < n.size()) {
    if (j < m.size() && m[j] == '*') {
      estrela = j++;
      retorno = i;
    } else if (j < m.size() &&
               (m[j] == '?' || Dobra(static_cast<unsigned char>(m[j])) == Dobra(static_cast<unsigned char>(n[i])))) {
      ++i;
      ++j;
    } else if (estrela != std::string::npos) {
      j = estrela + 1;
      i = ++retorno;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == '*') ++j;
  return j == m.size();
}

ResultadoZip DescompactaZip(const std::string& arquivoZip, const std::string& mascara,
                            const std::string& pastaDestino, const LimitesZip& limites) {
  ResultadoZip r;
  try {
    int codigo = 0;
    zip_t* za = zip_open(arquivoZip.c_str(), ZIP_RDONLY, &codigo);
    if (!za) {
      r.erro = TextoErroZip(codigo);
      return r;
    }
    struct Fecha {
      zip_t* za;
      ~Fecha() { zip_discard(za); }
    } fecha{za};

    const zip_int64_t quantos = zip_get_num_entries(za, 0);
    if (quantos < 0 || static_cast<uint64_t>(quantos) > limites.maximoMembros) {
      r.erro = "arquivo zip com membros demais";
      return r;
    }
    std::error_code ec;
    std::filesystem::create_directories(pastaDestino, ec);
    if (!std::filesystem::is_directory(pastaDestino, ec)) {
      r.erro = "pasta de destino indisponível: " + pastaDestino;
      return r;
    }
    const std::filesystem::path pasta = std::filesystem::path(pastaDestino).lexically_normal();
    Extracao extracao{za, pastaDestino, limites};

    for (zip_int64_t i = 0; i < quantos; ++i) {
      const auto indice = static_cast<zip_uint64_t>(i);
      const char* bruto = zip_get_name(za, indice, ZIP_FL_ENC_GUESS);
      const std::string nome = bruto ? bruto : "";
      const std::string base = NomeSemPasta(nome);
      if (!nome.empty() && base.empty()) continue;  // a folder entry
      if (!CombinaMascara(base, mascara)) continue;

      zip_uint8_t sistema = 0;
      zip_uint32_t atributos = 0;
      const bool temAtributos = zip_file_get_external_attributes(za, indice, 0, &sistema, &atributos) == 0;
      // Unix-made archives keep the file mode in the high 16 bits.
      const mode_t modo = temAtributos ? static_cast<mode_t>(atributos >> 16) : 0;
      if (modo != 0 && S_ISDIR(modo)) continue;

      std::string motivo;
      if (!ComponentePerigoso(nome, motivo)) {
        if (modo != 0 && S_ISLNK(modo))
          motivo = "link simbólico";
        else if (base == "." || base.size() > 255)
          motivo = "nome de arquivo inválido";
        else {
          const std::filesystem::path destino = (pasta / base).lexically_normal();
          if (destino.parent_path() != pasta || destino.filename() != base)
            motivo = "destino fora da pasta";
        }
      }
      zip_stat_t st;
      zip_stat_init(&st);
      if (motivo.empty() && zip_stat_index(za, indice, 0, &st) != 0)
        motivo = std::string("não foi possível ler: ") + zip_strerror(za);
      if (motivo.empty()) motivo = extracao.Extrai(indice, base, st);

      if (!motivo.empty())
        r.recusados.push_back({nome, motivo});
      else if (std::find(r.extraidos.begin(), r.extraidos.end(), base) == r.extraidos.end())
        r.extraidos.push_back(base);
    }
    if (extracao.gravouAlgo) {
      // Makes the renames themselves durable.
      const int fd = ::open(pastaDestino.c_str(), O_RDONLY | O_DIRECTORY);
      if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
      }
    }
    r.sucesso = r.recusados.empty();
  } catch (const std::exception& e) {
    r.sucesso = false;
    r.erro = e.what();
  }
  return r;
}

}  // namespace qv
