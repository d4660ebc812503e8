"""A few SVG elements as functions, and the colours that all the pictures share."""

PAPER = "#fffdf7"
INK = "#1b2230"
RED = "#cc2936"
GOLD = "#f0bd55"
DARK_GOLD = "#d39a2c"
NAVY = "#27406e"
WINE = "#8e1f2c"


def element(tag, *children, **attributes):
    """An underscore in an attribute's name stands for a hyphen."""
    pairs = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>\n" if children else f"<{tag}{pairs}/>\n"


def document(width, height, *children):
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def place(x, y, *children, scale=1, turn=0):
    return element("g", *children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def mirrored(*children):
    """The children, and their reflection in the y axis."""
    return "".join(children) + element("g", *children, transform="scale(-1 1)")


def clipped(name, outline, *children):
    clip = element("clipPath", outline, id=name)
    return clip + element("g", *children, clip_path=f"url(#{name})")


def shape(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def line(course, colour, width, **more):
    return shape(course, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round", **more)


def disc(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ring(x, y, radius, colour, width, **more):
    return disc(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def oval(x, y, x_radius, y_radius, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=x_radius, ry=y_radius, fill=fill, **more)


def box(x, y, width, height, radius, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def text(x, y, words, size, fill, **more):
    """Bold words, centred on x, that stand on y."""
    return element("text", words, x=x, y=y, font_family="Inter", font_weight="bold",
                   font_size=size, text_anchor="middle", fill=fill, **more)


def shade(colour, factor):
    """The colour darkened by a factor below 1."""
    channels = (round(int(colour[i:i + 2], 16) * factor) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)
