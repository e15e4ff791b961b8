/*
 * Turns a list of ARGB frames into the bytes of a looping GIF89a animation. encodeGif first fits
 * the opaque colours of all frames into one 256-entry global palette, dropping low bits of each
 * channel until they fit. It then writes the header, palette and loop extension, and for each
 * frame a control block, a descriptor and its pixel indices. lzw compresses those indices into
 * variable-width codes, and BitWriter packs the codes least significant bit first into
 * length-prefixed sub-blocks. Palette index 0 is the transparent colour in every frame.
 */
#include "gifwriter.h"

#include <QHash>
#include <QVector>
#include <vector>

namespace {

// Holds a reference to m_out and appends finished sub-blocks to it, so the array must outlive the
// writer.
class BitWriter
{
public:
    explicit BitWriter(QByteArray &out) : m_out(out) {}
    void write(int code, int bits)
    {
        // New bits go above the pending ones, so codes come out least significant bit first;
        // m_count stays below 8 between calls, so a 12-bit code needs at most 19 bits of the
        // accumulator.
        m_acc |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            push(char(m_acc & 0xff));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    // Pads the last partial byte with zero bits, sends the leftover sub-block and ends the data
    // with a zero-length block; call once, after the last code.
    void finish()
    {
        if (m_count > 0)
            push(char(m_acc & 0xff));
        m_acc = 0;
        m_count = 0;
        flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    // A sub-block is sent as soon as it reaches 255 bytes, the most its one-byte length can
    // announce.
    void push(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_acc = 0;
    int m_count = 0;
};

// Codes start one bit wider than minCodeSize: for 8-bit pixels they are 9 bits wide, clear is 256,
// end-of-information 257 and new strings start at 258. Empty input yields just clear and end.
void lzw(const std::vector<quint8> &pixels, int minCodeSize, QByteArray &out)
{
    out.append(char(minCodeSize));
    BitWriter bits(out);
    const int clear = 1 << minCodeSize;
    const int eoi = clear + 1;
    int codeSize = minCodeSize + 1;
    int next = eoi + 1;
    QHash<quint32, int> table;
    bits.write(clear, codeSize);
    if (pixels.empty()) {
        bits.write(eoi, codeSize);
        bits.finish();
        return;
    }
    int prefix = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        const quint8 c = pixels[i];
        // A string is keyed by its code shifted up 8 bits plus the next pixel; codes stay below
        // 4096, so the key fits in 20 bits.
        const quint32 key = (quint32(prefix) << 8) | c;
        const auto it = table.constFind(key);
        if (it != table.constEnd()) {
            prefix = it.value();
            continue;
        }
        // The longest known string ends here, so its code goes out and the string extended by this
        // pixel becomes a new entry.
        bits.write(prefix, codeSize);
        if (next < 4000) {
            // At 9 bits, adding code 511 leaves next at 512, which is not above 512; adding code
            // 512 makes it 513, so later codes are 10 bits wide.
            table.insert(key, next++);
            // The decoder learns each entry one code later, so grow once the entry that
            // needs the wider code has been added.
            if (next > (1 << codeSize) && codeSize < 12)
                ++codeSize;
        } else {
            // Past 4000 entries the table starts over: the clear code tells the decoder to drop
            // its table and return to the starting width.
            bits.write(clear, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            next = eoi + 1;
        }
        // The pixel that broke the match starts the next string.
        prefix = c;
    }
    bits.write(prefix, codeSize);
    bits.write(eoi, codeSize);
    bits.finish();
}

// Writes v low byte first, the order of all GIF 16-bit fields: 300 gives 0x2c then 0x01.
void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// With a = 128, a red of 255 over a matte red of 0 gives 255 * 128 / 255 = 128; alpha 255 keeps
// the pixel and alpha 0 gives the matte.
QRgb blend(QRgb px, const QColor &matte)
{
    const int a = qAlpha(px);
    auto mix = [a](int c, int m) { return (c * a + m * (255 - a)) / 255; };
    // Pixels are premultiplied-free (ARGB32); blend each channel over the matte.
    return qRgb(mix(qRed(px), matte.red()), mix(qGreen(px), matte.green()), mix(qBlue(px), matte.blue()));
}

} // namespace

// Returns an empty array for no frames. Every frame is read over the first frame's w by h area, so
// each image must be at least that large.
QByteArray encodeGif(const QList<GifFrame> &frames, const QColor &matte, int alphaThreshold)
{
    if (frames.isEmpty())
        return QByteArray();
    const int w = frames.first().image.width();
    const int h = frames.first().image.height();

    // Palette: index 0 is transparent; the colours of all frames, reduced until they fit.
    QVector<QRgb> palette;
    QList<QImage> images;
    for (const GifFrame &f : frames)
        images.append(f.image.convertToFormat(QImage::Format_ARGB32));
    // shift is the number of low bits dropped from each channel; at shift 8 the mask is 0, every
    // colour becomes black and fits, so the loop ends.
    int shift = 0;
    QHash<QRgb, int> index;
    for (;;) {
        palette = {qRgb(0, 0, 0)};
        index.clear();
        // For shift 3, 0xff << 3 is 0x7f8 and & 0xff leaves 0xf8.
        const quint32 mask = (0xffu << shift) & 0xffu;
        bool fits = true;
        for (const QImage &img : qAsConst(images)) {
            for (int y = 0; y < h && fits; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
                for (int x = 0; x < w; ++x) {
                    if (qAlpha(line[x]) < alphaThreshold)
                        continue;
                    const QRgb c = blend(line[x], matte);
                    const QRgb q = qRgb(qRed(c) & mask, qGreen(c) & mask, qBlue(c) & mask);
                    if (!index.contains(q)) {
                        // Index 0 already holds the transparent entry, so at most 255 distinct
                        // opaque colours fit.
                        if (palette.size() == 256) {
                            fits = false;
                            // Leaves only the x loop; the y loop's test on fits then ends this
                            // image and skips the rest.
                            break;
                        }
                        index.insert(q, palette.size());
                        palette.append(q);
                    }
                }
            }
        }
        if (fits)
            break;
        ++shift;
    }
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));
    // The same mask as the last palette pass, so every opaque pixel meets a key that pass
    // inserted.
    const quint32 mask = (0xffu << shift) & 0xffu;

    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0xf7)); // global colour table, 8 bits per primary, 256 entries
    out.append('\0');       // background colour index
    out.append('\0');       // no aspect ratio
    for (QRgb c : qAsConst(palette)) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    // A loop count of 0 means repeat without end; the zero byte after it ends the extension.
    put16(out, 0);
    out.append('\0');

    for (int i = 0; i < images.size(); ++i) {
        const QImage &img = images.at(i);
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x09)); // dispose to background, transparent colour present
        // The delay is in hundredths of a second, at least 2: 160 ms gives 16, and 10 ms gives 1,
        // raised to 2.
        put16(out, qMax(2, frames.at(i).delayMs / 10));
        out.append('\0'); // transparent index
        out.append('\0');

        // The image descriptor places each frame over the whole canvas from 0,0.
        out.append(',');
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append('\0'); // no local table, not interlaced

        std::vector<quint8> pixels;
        pixels.reserve(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // The same threshold test as the palette pass, so these pixels take the
                // transparent index 0.
                if (qAlpha(line[x]) < alphaThreshold) {
                    pixels.push_back(0);
                    continue;
                }
                const QRgb c = blend(line[x], matte);
                pixels.push_back(quint8(index.value(qRgb(qRed(c) & mask, qGreen(c) & mask, qBlue(c) & mask))));
            }
        }
        // Indices use all 8 bits, so the LZW minimum code size is 8.
        lzw(pixels, 8, out);
    }
    out.append(';');
    return out;
}
